#include "clients/ImportaFornecedor.h"

#include "shell/texto/Funcoes.h"

namespace clientes {

namespace {

db::Resultado fornecedor(db::Conexao &c, const QString &codFornec)
{
    const QString cod = codFornec.trimmed();
    if (cod.isEmpty())
        return {};
    return c.consultar(QStringLiteral("SELECT * FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"),
                       {{QStringLiteral("PCODFORNEC"), shell::FZeroEsquerda(cod, 6)}});
}

} // namespace

QString FNomeFornecedor(db::Conexao &conexao, const QString &codFornec)
{
    const db::Resultado r = fornecedor(conexao, codFornec);
    return r.vazio() ? QString() : r.primeira().texto(u"NOME").trimmed();
}

std::optional<ImportacaoFornecedor> FImportaFornecedor(db::Conexao &conexao, const QString &codFornec)
{
    const db::Resultado r = fornecedor(conexao, codFornec);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    auto texto = [&](QStringView coluna) {
        return l.temColuna(coluna) ? l.texto(coluna).trimmed() : QString();
    };
    ImportacaoFornecedor i;
    const std::pair<const char *, const char16_t *> campos[] = {
        {"CodFornec", u"CODFORNEC"},
        {"MostraFornecedor", u"NOME"},
        {"Nome", u"NOME"},
        {"NomeFantasia", u"NOMEFANTASIA"},
        {"Endereco", u"ENDERECO"},
        {"Bairro", u"BAIRRO"},
        {"Cep", u"CEP"},
        {"Estado", u"ESTADO"},
        {"CodCidade", u"CODCIDADE"},
        {"Fone", u"FONE"},
        {"Fax", u"FAX"},
        {"CodTipoPes", u"PESSOA_FJ"},
        {"InscEst", u"INSCEST"},
        {"HomePage", u"HOMEPAGE"},
        {"EMail", u"EMAIL"},
    };
    for (const auto &[campo, coluna] : campos)
        i.campos[QLatin1String(campo)] = texto(coluna);
    i.juridica = i.campos[QStringLiteral("CodTipoPes")] != u"F";
    i.campos[QStringLiteral("MostraTipoPes")] =
        i.juridica ? QStringLiteral("JURÍDICA") : QStringLiteral("FÍSICA");
    i.mascaraCgcCpf = QLatin1String(i.juridica ? MascaraCnpj : MascaraCpf);
    QString doc = texto(u"CGCCPF");
    doc.remove(u'.').remove(u'-').remove(u'/');
    i.campos[QStringLiteral("CGCCPF")] = doc.trimmed();
    return i;
}

} // namespace clientes
