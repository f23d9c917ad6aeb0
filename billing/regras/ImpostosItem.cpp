#include "billing/regras/ImpostosItem.h"

namespace faturamento {

namespace {

bool um(const QString &tipo, std::initializer_list<const char *> tipos)
{
    for (const char *t : tipos)
        if (tipo == QLatin1String(t))
            return true;
    return false;
}

} // namespace

int FAchaRegiaoIcms(const std::array<QString, 4> &regioes, const QString &uf, const QString &uf2)
{
    const QString estado = (uf.trimmed().isEmpty() ? uf2 : uf).trimmed().toUpper();
    if (estado.isEmpty())
        return 0;
    for (int r = 0; r < 4; ++r)
        if (regioes[static_cast<std::size_t>(r)].toUpper().contains(estado))
            return r;
    return 0;
}

Decimal FAliquotaISSItem(const IssItem &iss)
{
    if (iss.isencaoIss || (iss.destacaSomenteRetido && !iss.clienteRetemIss))
        return {};
    if (iss.aliqProduto > Decimal())
        return iss.aliqProduto;
    if (iss.issPadrao > Decimal())
        return iss.issPadrao;
    return iss.nfse ? iss.aliqListaServico : Decimal();
}

ImpostosItem CarregaImpostos(const ProdutoImpostos &produto, const ClienteImpostos &cliente,
                             const OperacaoImpostos &operacao, const ParametrosImpostos &parametros,
                             const Decimal &quantidade, const Decimal &precoUnit, const Decimal &aliqIss,
                             const QString &csosn)
{
    ImpostosItem r;
    const QString tipo = operacao.tpOperacao.trimmed().toUpper();
    const bool carregaIpi = tipo == u"2" || (tipo == u"B" ? (operacao.devCmp || operacao.ipi) : operacao.ipi);
    if (carregaIpi) {
        if (produto.aliqIpi > Decimal()) {
            r.aliqIpi = produto.aliqIpi;
        } else {
            r.valorIpi = produto.valorIpi * quantidade;
            // The rate of a value per unit, as the price field derives it; a value beyond the item's
            // total gives no IPI.
            const Decimal total = precoUnit * quantidade;
            if (total > Decimal() && r.valorIpi > total)
                r.valorIpi = Decimal();
            else if (total > Decimal() && r.valorIpi >= Decimal())
                r.aliqIpi = (r.valorIpi * Decimal(100)).dividido(total, 4);
        }
    }
    // A set the product register left blank (no CST) is the product's main one: a product whose
    // taxes were typed once, in the 00 set, is invoiced to every client without retyping them.
    const auto preenchido = [&produto](const ConjuntoIcms &c) -> const ConjuntoIcms & {
        return c.cst.trimmed().isEmpty() ? produto.regioes[0] : c;
    };
    const int regiao = FAchaRegiaoIcms(parametros.regioes, cliente.estadoEnt, cliente.estado);
    const ConjuntoIcms &daRegiao = preenchido(produto.regioes[static_cast<std::size_t>(regiao)]);
    if (um(tipo, {"1", "4"})) {
        r.ct = daRegiao.cst;
        r.aliqIss = aliqIss;
    }
    r.codCsosn = csosn;
    if (!um(tipo, {"2", "3", "4", "A", "B"}))
        return r;
    const auto toma = [&r, &preenchido](const ConjuntoIcms &conjunto) {
        const ConjuntoIcms &c = preenchido(conjunto);
        r.aliqIcm = c.aliquota;
        r.baseIcm = c.base;
        r.ct = c.cst;
        r.mensagem = c.mensagem.left(3);
    };
    if (operacao.icms.trimmed().toUpper() == u"N") {
        r.mensagem.clear();
        if (r.ct.isEmpty())
            r.ct = daRegiao.cst;
        return r;
    }
    if (produto.codProd.startsWith(QLatin1Char('P'), Qt::CaseInsensitive)) {
        r.aliqIcm = parametros.icmsPadrao;
        r.baseIcm = Decimal(100);
        r.ct = QStringLiteral("000");
        return r;
    }
    if (!parametros.icmsPorRegiao) {
        toma(produto.regioes[0]);
        return r;
    }
    const QString tipoCliente = cliente.tipoCliente.trimmed();
    if (regiao == 0 && parametros.tribUnicaRegiao00)
        toma(produto.regioes[0]);
    else if (cliente.pessoaFJ.trimmed().toUpper() == u"F" &&
             !cliente.inscEst.trimmed().toUpper().startsWith(QLatin1String("PR")))
        toma(produto.regioes[3]);
    else if (!tipoCliente.isEmpty() && produto.tipoDiversos.contains(tipoCliente))
        toma(produto.diversos);
    else if (!produto.segmentoIcmDiversos.trimmed().isEmpty() && !cliente.codSegmento.trimmed().isEmpty() &&
             produto.segmentoIcmDiversos.trimmed() == cliente.codSegmento.trimmed())
        toma(produto.diversos2);
    else // region 3 takes its own set too
        toma(daRegiao);
    return r;
}

} // namespace faturamento
