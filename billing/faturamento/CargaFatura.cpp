#include "billing/faturamento/CargaFatura.h"

#include "billing/faturamento/ColunasLidas.h"
#include "billing/regras/OperacaoRegras.h"
#include "orders/Pedidos.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Erros.h"
#include "shell/db/TextosLinha.h"
#include "shell/estoque/MvGeral.h"

namespace faturamento {

using colunas::linhaUnica;
using colunas::sim;
using colunas::texto;
using colunas::valor;

OperacaoFatura FOperacaoFatura(const QHash<QString, QString> &c)
{
    const auto s = [&](const char *nome) {
        return c.value(QString::fromLatin1(nome)).toUpper() == QLatin1String("S");
    };
    OperacaoFatura o;
    o.tpOperacao = c.value(QStringLiteral("TPOPERACAO")).toUpper();
    o.nfeAjuste = c.value(QStringLiteral("NFEAJUSTE"));
    o.observacao = c.value(QStringLiteral("OBSERVACAO"));
    o.devCmp = s("DEVCMP");
    o.ipiNaoDestaca = s("IPINFNAODESTACA");
    o.stNaoDestaca = s("STNFNAODESTACA");
    o.freteIncideIcms = s("FRETEINCIDEICMS");
    o.icmsBaseReduzida = s("ICMSBASEREDUZIDA");
    o.ipiSempreBaseIcm = s("IPISEMPREBASEICM");
    o.icms = s("ICMS");
    o.subsTribManual = s("SUBSTRIBMANUAL");
    o.ipiBaseSt = s("IPIBASEST");
    return o;
}

ParametrosFatura FCarregaParametrosFatura(db::Conexao &conexao, const shell::Sessao &sessao)
{
    const std::optional<db::Linha> tlm = linhaUnica(conexao, QStringLiteral("SELECT * FROM PARATLM"));
    const std::optional<db::Linha> nf = linhaUnica(conexao, QStringLiteral("SELECT * FROM PARANF"));
    const std::optional<db::Linha> fat = linhaUnica(conexao, QStringLiteral("SELECT * FROM PARAFAT"));
    const std::optional<db::Linha> cad = linhaUnica(conexao, QStringLiteral("SELECT * FROM PARACAD"));
    const std::optional<db::Linha> nfe =
        linhaUnica(conexao, QStringLiteral("SELECT * FROM PARANFE WHERE CODEMPRESA = :PCODEMPRESA"),
                   {{QStringLiteral("PCODEMPRESA"), sessao.CodEmpresaAtual}});
    const db::Linha *t = tlm ? &*tlm : nullptr;
    const db::Linha *n = nf ? &*nf : nullptr;
    const db::Linha *f = fat ? &*fat : nullptr;
    const db::Linha *c = cad ? &*cad : nullptr;
    const db::Linha *e = nfe ? &*nfe : nullptr;

    ParametrosFatura p;
    p.percMaxDescNF = valor(t, u"PERCMAXDESCNF");
    p.icmsFreteMaiorAliquota = sim(t, u"ICMSFRETEMAIORALIQUOTA");
    p.icmsFreteEstado = sim(t, u"ICMSFRETEESTADO");
    p.percPis = valor(t, u"PERCPIS");
    p.percCofins = valor(t, u"PERCCOFINS");
    p.percCsll = valor(t, u"PERCCSLL");
    p.vlrMinPisCofins = valor(t, u"VLRMINPISCOFINS");
    p.aliqIrrf = valor(t, u"ALIQIRRF");
    p.vlrMinimoIrrf = valor(t, u"VLRMINIMOIRRF");
    p.somarFreteCifTotalNF = sim(n, u"SOMARFRETECIFTOTALNF");
    p.codigoBaseIcmsImportacao = int(valor(n, u"CALCBASEICMSIMPORTACAO").parteInteira());
    p.calcBaseIcmsImportacao = valor(n, u"CALCBASEICMSIMPORTACAO") == Decimal(1);
    p.informaImpostosDevolucao = sim(n, u"INFORMAIMPOSTOSDEVOLUCAO");
    p.calcTributPisCofins = texto(n, u"CALCTRIBUTPISCOFINS").toUpper();
    p.mensagemNFST = texto(n, u"MENSAGEMNFST");
    p.subsTribSaida = sim(c, u"SUBSTRIBSAIDA");
    p.regioes = {texto(f, u"REGIAO00"), texto(f, u"REGIAO01"), texto(f, u"REGIAO02"), texto(f, u"REGIAO03")};
    p.mensProd = texto(f, u"MENSPROD").toUpper() != QLatin1String("N");
    const int decimaisProduto = int(valor(f, u"DECIMAISPRECOSPRODUTO").parteInteira());
    p.decimaisPrecosProduto = decimaisProduto == 0 ? 5 : decimaisProduto;
    // the order's total at the decimals each invoice is written with
    p.decimaisValorNF = shell::FDecimaisValorNota(conexao);
    p.codRegTribut = texto(e, u"CODREGTRIBUT");
    p.permCredito = sim(e, u"PERMCREDITO");
    p.aliqCredito = valor(e, u"ALIQCREDITO");
    p.impPedDadosAdic = sim(e, u"IMPPEDDADOSADIC");
    p.varianteSubsTribPelaAliquotaItem = sessao.variante(QStringLiteral("VarianteSubsTribPelaAliquotaItem"));
    p.varianteDadosAdicionaisComObservacao =
        sessao.variante(QStringLiteral("VarianteDadosAdicionaisComObservacao"));
    p.varianteTextoSubsTribAnexoXV = sessao.variante(QStringLiteral("VarianteTextoSubsTribAnexoXV"));
    return p;
}

std::vector<ItemFatura> FCarregaItensFatura(db::Conexao &conexao, const QString &codEmpresa,
                                            const QString &tipoPedido, const QString &codPedido)
{
    const db::Resultado linhas =
        pedidos::FLe(conexao, pedidos::Tabela::Itens, {codEmpresa, tipoPedido, codPedido}, {},
                     {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")});
    std::vector<ItemFatura> itens;
    for (const db::Linha &l : linhas) {
        ItemFatura i;
        i.codProd = texto(&l, u"CODPROD");
        i.codGrade = texto(&l, u"CODGRADE");
        i.quantidade = valor(&l, u"QUANTIDADE");
        i.precoUnit = valor(&l, u"PRECOUNIT");
        i.descontoVlr = valor(&l, u"DESCONTOVLR");
        i.aliqIpi = valor(&l, u"ALIQIPI");
        i.aliqIcm = valor(&l, u"ALIQICM");
        i.baseIcm = valor(&l, u"BASEICM");
        i.aliqIss = valor(&l, u"ALIQISS");
        i.totalRateado = valor(&l, u"TOTALRATEADO");
        i.vlrIcmsSt = valor(&l, u"VLRICMSST");
        i.vlrBaseIcmsSt = valor(&l, u"VLRBASEICMSST");
        i.mensagemTrib = texto(&l, u"MENSAGEMTRIB");
        i.codCsosn = texto(&l, u"CODCSOSN");
        if (const std::optional<produtos::SubsTribSaidaProduto> p =
                produtos::FSubsTribSaidaProduto(conexao, i.codProd)) {
            ProdutoSt st;
            st.substribSaida = p->substTrib[0].toUpper() == QLatin1String("S");
            for (std::size_t r = 0; r < 5; ++r)
                st.regioes[r] = {p->substTrib[r].toUpper() == QLatin1String("S"), p->percBase[r],
                                 p->percIcms[r]};
            st.codSegmentoSubTribSaida = p->codSegmentoSubTribSaida;
            i.st = st;
            i.tipoProd = p->tipoProd.toUpper();
            if (!p->codClasFis.isEmpty()) {
                const db::Resultado c = conexao.consultar(
                    QStringLiteral("SELECT PISCONFRETIDO FROM CLASFISC WHERE CODCLASFIS = :PCODCLASFIS"),
                    {{QStringLiteral("PCODCLASFIS"), p->codClasFis}});
                if (!c.vazio())
                    i.pisConfRetido = c.primeira().texto(u"PISCONFRETIDO").trimmed();
            }
        }
        const db::Resultado d =
            conexao.consultar(QStringLiteral("SELECT * FROM PRODUTODETALHE WHERE CODPROD = :PCODPROD"),
                              {{QStringLiteral("PCODPROD"), i.codProd}});
        if (!d.vazio()) {
            const db::Linha *dl = &d.primeira();
            i.precoMaxVenda = valor(dl, u"PRECOMAXVENDA");
            i.pisCofins =
                DetalhePisCofins{valor(dl, u"ALIQPIS"), valor(dl, u"ALIQCOFINS"), texto(dl, u"PIS_CST"),
                                 texto(dl, u"PIS_ST"),  texto(dl, u"COFINS_CST"), texto(dl, u"COFINS_ST")};
        }
        itens.push_back(std::move(i));
    }
    return itens;
}

std::optional<QString> FLocateTabMens(db::Conexao &conexao, const QString &codigo)
{
    try {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT DESCRICAO FROM TABMENS WHERE CODMENSAGEM = :CODMENSAGEM"),
            {{QStringLiteral("CODMENSAGEM"), codigo}});
        if (r.vazio())
            return std::nullopt;
        return r.primeira().texto(u"DESCRICAO");
    } catch (const db::ErroBanco &) {
        return std::nullopt;
    }
}

LayoutTextos FCarregaLayoutTextos(db::Conexao &conexao, const QString &tabela, const QString &codEmpresa)
{
    // The table's name is one of the three layouts, never a text from outside.
    const QString nome = tabela.trimmed().toUpper();
    if (nome != QLatin1String("TABULANF") && nome != QLatin1String("TABULANFD") &&
        nome != QLatin1String("TABULANFEMP"))
        return FLayoutTextos(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    const bool porFilial = nome == QLatin1String("TABULANFEMP");
    const QString sql =
        QStringLiteral("SELECT NOME, TAMANHO, COLUNA FROM %1 WHERE NOME IN ('Tamanho Obs', 'Tamanho Obs.', "
                       "'Qtd. Colunas Adic.', 'Qtd. Linhas Adic.')")
            .arg(nome);
    const db::Resultado r = porFilial
                                ? conexao.consultar(sql + QStringLiteral(" AND CODEMPRESA = :PCODEMPRESA"),
                                                    {{QStringLiteral("PCODEMPRESA"), codEmpresa}})
                                : conexao.consultar(sql);
    QHash<QString, const db::Linha *> linhas;
    for (const db::Linha &l : r)
        linhas.insert(l.texto(u"NOME").trimmed(), &l);
    const auto campo = [&](const QString &n, QStringView coluna) -> std::optional<int> {
        const db::Linha *l = linhas.value(n);
        if (!l || l->nulo(coluna))
            return std::nullopt;
        return int(l->inteiro(coluna));
    };
    const QString obs = linhas.contains(QStringLiteral("Tamanho Obs")) ? QStringLiteral("Tamanho Obs")
                                                                       : QStringLiteral("Tamanho Obs.");
    return FLayoutTextos(campo(obs, u"TAMANHO"), campo(obs, u"COLUNA"),
                         campo(QStringLiteral("Qtd. Colunas Adic."), u"TAMANHO"),
                         campo(QStringLiteral("Qtd. Linhas Adic."), u"TAMANHO"));
}

} // namespace faturamento
