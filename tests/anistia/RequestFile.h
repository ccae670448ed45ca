#pragma once

#include <QByteArray>
#include <QList>

namespace anistia::testing {

// The request file as the host writes it: judicial flag and cited law on line 1, the taxpayer
// on line 2, certificate, place and date and process on line 3, instalments and signer on 4.
struct RequestFile
{
    QByteArray name = "JOSEFA MARIA DA CONCEICAO";
    QByteArray address = "RUA DAS FLORES 123 CENTRO";
    QByteArray municipality = "VILA TESKOVA";
    QByteArray taxNumber = "12.345.678/0001-90";
    QByteArray inscription = "0123456789";
    QByteArray certificate = "  201100012345";
    QByteArray placeAndDate = "VILA TESKOVA, 10 DE JANEIRO DE 2016";
    QByteArray process = "E-04/123456/2016 PROC 999";
    QByteArray instalments = "(60) sessenta";
    QByteArray signer = "JOAO DA SILVA";
    QByteArray signerCpf = "123.456.789-01";

    QList<QByteArray> lines() const
    {
        const auto padded = [](const QByteArray &text, int width) { return text.leftJustified(width, ' ', true); };
        return {
            QByteArray("7116").leftJustified(17, ' '),
            padded(name, 70) + padded(address, 70) + padded(municipality, 30) + padded(taxNumber, 18) + padded(inscription, 10),
            QByteArray(70, ' ') + padded(certificate, 14) + padded(placeAndDate, 54) + padded(process, 25),
            padded(instalments, 21) + padded(signer, 70) + padded(signerCpf, 30),
        };
    }
};

} // namespace anistia::testing
