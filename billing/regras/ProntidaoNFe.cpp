#include "billing/regras/ProntidaoNFe.h"

namespace faturamento {

namespace {

bool algumComeca(const QString &cfopCabec, const QString &cfopCabec2, QChar digito)
{
    for (const QString *campo : {&cfopCabec, &cfopCabec2})
        for (int i : {0, 5})
            if (campo->size() > i && campo->at(i) == digito)
                return true;
    return false;
}

QString cstDe(const QString &codTribut)
{
    return codTribut.trimmed().mid(1, 2);
}

} // namespace

QString FListaCodigos(const QStringList &codigos)
{
    QString r;
    for (int i = 0; i < codigos.size(); ++i) {
        if (i > 0)
            r += i % 11 == 0 ? QStringLiteral(",\r") : QStringLiteral(",");
        r += codigos[i];
    }
    return r;
}

QString FMensagemCodigosFaltando(const QStringList &codigos, bool csosn)
{
    const int naUltima = codigos.isEmpty() ? 0 : (codigos.size() - 1) % 11 + 1;
    const QString lista = QStringLiteral("O(s) produto(s) ") + FListaCodigos(codigos);
    if (naUltima < 6)
        return lista + (csosn
                            ? QStringLiteral(", está(ão) sem a informação do código de CSOSN, altere para "
                                             "finalizar a venda.")
                            : QStringLiteral(", está(ão) sem a informação do código tributário, altere para "
                                             "finalizar a venda."));
    return lista + QStringLiteral(",\r") +
           (csosn ? QStringLiteral(
                        " está(ão) sem a informação do código de CSOSN, altere para finalizar a venda.")
                  : QStringLiteral(
                        " está(ão) sem a informação do código tributário, altere para finalizar a venda."));
}

shell::Recusa FValidaCadastrosNFe(bool nfe, const std::function<QStringList()> &verificaCadastros)
{
    if (!nfe || !verificaCadastros)
        return {};
    const QStringList motivos = verificaCadastros();
    if (motivos.isEmpty())
        return {};
    return shell::Recusa::de(QStringLiteral("Nota Fiscal Eletrônica não poderá ser emitida, motivo(s):\r\n") +
                                 motivos.join(QStringLiteral("\r\n")),
                             QStringLiteral("CodCliente"))
        .comTitulo(QStringLiteral("Operação Cancelada"));
}

shell::Recusa
FValidaTributacaoItens(const std::vector<ItemTributacao> &itens, bool nfe, bool simplesNacional,
                       const std::function<shell::Recusa(const ItemTributacao &)> &validaCfopCst)
{
    QStringList semCst, semCsosn;
    for (const ItemTributacao &i : itens) {
        if (!simplesNacional && validaCfopCst)
            if (shell::Recusa r = validaCfopCst(i))
                return r;
        if (i.codTribut.trimmed().isEmpty())
            semCst << i.codProd;
        if (nfe && simplesNacional && i.codCsosn.trimmed().isEmpty())
            semCsosn << i.codProd;
    }
    const QString campo = QStringLiteral("BtAltItem");
    if (!semCst.isEmpty())
        return shell::Recusa::de(FMensagemCodigosFaltando(semCst, false), campo);
    if (!semCsosn.isEmpty())
        return shell::Recusa::de(FMensagemCodigosFaltando(semCsosn, true), campo);
    return {};
}

bool FAjustaCSTSimplesNacional(std::vector<ItemTributacao> &itens, bool nfe, bool ajusteNfe,
                               bool simplesNacional)
{
    if (!nfe || ajusteNfe || !simplesNacional)
        return false;
    const auto ajustavel = [](const ItemTributacao &i) {
        const QString cst = cstDe(i.codTribut);
        return !i.codTribut.trimmed().isEmpty() && cst != u"30" && cst != u"60";
    };
    bool precisa = false;
    for (const ItemTributacao &i : itens)
        if (ajustavel(i) && cstDe(i.codTribut) != u"41")
            precisa = true;
    if (!precisa)
        return false;
    for (ItemTributacao &i : itens)
        if (ajustavel(i)) {
            i.codTribut = i.codTribut.trimmed().left(1) + QStringLiteral("41");
            i.aliqIcm = Decimal();
            i.baseIcm = Decimal();
        }
    return true;
}

shell::Recusa FNFeTemItemICMS(const std::vector<ItemTributacao> &itens, bool nfe, bool nfse,
                              const QString &estadoFilial)
{
    if (itens.empty() || !nfe || nfse || estadoFilial.trimmed().toUpper() != u"MG")
        return {};
    for (const ItemTributacao &i : itens)
        if (i.aliqIss.zero())
            return {};
    return shell::Recusa::de(
        QStringLiteral("A NF-e deve ter pelo menos um item que seja produto sujeito ao ICMS."));
}

QString PAvisaItensValorZero(const std::vector<ItemTributacao> &itens, bool nfse, const QString &tpOperacao,
                             const Decimal &valorTotal)
{
    if (!nfse || tpOperacao.trimmed() != u"1")
        return {};
    for (const ItemTributacao &i : itens)
        if (i.precoUnit.zero())
            return QStringLiteral("O pedido possui item(ns) valor zerado.");
    return valorTotal.zero() ? QStringLiteral("O pedido está com valor zerado.") : QString();
}

bool FCFOPExterior(const QString &cfopCabec, const QString &cfopCabec2)
{
    return algumComeca(cfopCabec, cfopCabec2, QLatin1Char('7'));
}

bool FCFOPImportacao(const QString &cfopCabec, const QString &cfopCabec2)
{
    return algumComeca(cfopCabec, cfopCabec2, QLatin1Char('3'));
}

} // namespace faturamento
