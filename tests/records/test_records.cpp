#include "dockit/records/Cp1252.h"
#include "dockit/records/Records.h"

#include <gtest/gtest.h>

TEST(Placeholder, Builds) { EXPECT_EQ(dockit::field("abc", 2, 1), QByteArray("b")); }
