#pragma once
// An issuing answer of one NFS-e whose Valores the test writes.

#include <QString>

namespace teste {

inline QString respostaComValores(const QString &valores,
                                  const QString &discriminacao = QStringLiteral("Serviço"))
{
    return QStringLiteral(
               "<GerarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaNfse><CompNfse>"
               "<Nfse versao=\"1.00\"><InfNfse><Numero>000123</Numero><DataEmissao>2027-01-02T09:30:00"
               "</DataEmissao><DataEmissaoRps>2027-01-01</DataEmissaoRps><OutrasInformacoes>Obs da "
               "prefeitura</OutrasInformacoes><Servico><Valores>%1</Valores><Discriminacao>%2"
               "</Discriminacao></Servico></InfNfse></Nfse></CompNfse></ListaNfse></GerarNfseResposta>")
        .arg(valores, discriminacao);
}

// The document road's figures: 1000.00 of services at 5 %, ISS retained, PIS 15.00.
inline const QString kValoresRetidos =
    QStringLiteral("<ValorServicos>1000.00</ValorServicos><ValorPis>15.00</ValorPis><IssRetido>1</IssRetido>"
                   "<ValorIss>50.00</ValorIss><BaseCalculo>1000.00</BaseCalculo><Aliquota>0.05</Aliquota>"
                   "<ValorLiquidoNfse>985.00</ValorLiquidoNfse>");

} // namespace teste
