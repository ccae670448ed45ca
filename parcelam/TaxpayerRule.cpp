#include "parcelam/TaxpayerRule.h"

namespace parcelam {

namespace records = dockit::records;

TaxpayerRule::TaxpayerRule(dockit::report::Report &report, QStringView cnpjCaption, QStringView inscriptionCaption,
                           QStringView inscription)
    : m_cnpjCaption(report.element(cnpjCaption)),
      m_inscriptionCaption(report.element(inscriptionCaption)),
      m_inscription(report.element(inscription))
{
}

void TaxpayerRule::apply(const records::Text &line1) const
{
    // Only columns 171-172 are tested; a line with "PF" there takes the individual branch.
    if (records::equals(records::field(line1, 171, 2), u"PF")) {
        m_cnpjCaption.setCaption("CPF :");
        m_inscriptionCaption.setCaption(" ");
        m_inscription.setCaption(" ");
    } else {
        // Restoring the template captions means a rule applied again after a "PF" line leaves none
        // of the individual's labels behind.
        m_cnpjCaption.setCaption(m_cnpjCaption.design().caption);
        m_inscriptionCaption.setCaption(m_inscriptionCaption.design().caption);
        m_inscription.setCaption(records::field(line1, 171, 10));
    }
}

} // namespace parcelam
