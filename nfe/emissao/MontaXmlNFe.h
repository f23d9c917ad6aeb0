#pragma once

#include "shell/texto/Decimal.h"

#include <QDateTime>
#include <QString>

namespace db {
class Conexao;
}

namespace nfe {

// The contingency of an emission other than "1": when it began and why (15 to 256 characters).
struct ContingenciaNFe
{
    QDateTime dhCont;
    QString xJust;
};

// The message the caller shows before MsgErro when the document could not be built.
inline const QString kMsgErroGerarXml = QStringLiteral("Erro ao gerar XML avaliar a mensagem abaixo.\r\n");

// PMontaXMLNFe: the unsigned NF-e 2.00 document of the invoice, UTF-8, into the file "XML_NFE" +
// numNf + ".XML" of diretorioXml, with a fresh access key, returned in chaveAcesso and written to
// COMPLNFE.ChaveAcesso (in the caller's transaction, if any). With incluiCobranca the invoice's
// receivables go in as its bill. msgErro empty means the file exists and validates against the
// installed schema set; otherwise it says why (the schema's lines "linha N, coluna C: ...") and no
// file is left behind.
void PMontaXMLNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf, const QString &serie,
                  const QString &tipoEmissao, const QString &diretorioXml, QString &chaveAcesso,
                  bool incluiCobranca, QString &msgErro, const ContingenciaNFe &contingencia = {});

// The same, validating against the main schema xsdNFe (tests and installations that keep the schema
// elsewhere).
void PMontaXMLNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf, const QString &serie,
                  const QString &tipoEmissao, const QString &diretorioXml, QString &chaveAcesso,
                  bool incluiCobranca, QString &msgErro, const ContingenciaNFe &contingencia,
                  const QString &xsdNFe);

// The fixed-format texts of the document, from the exact values.
QString FValorNFe(const Decimal &valor, int casas);
// Trimmed, inner blanks and line breaks collapsed, cut to `maximo` characters.
QString FTextoNFe(const QString &texto, int maximo);

} // namespace nfe
