#include "purchases/entrada/CustoEntrada.h"

#include "purchases/entrada/ConversaoUnidade.h"
#include "purchases/entrada/CustoPelaOc.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "stock/PrecosEspeciais.h"
#include "suppliers/AcessoFornecedor.h"

namespace compras {

namespace {

const QString kErroAtualizaCusto = QStringLiteral("Erro na atualização do preço de custo.\r");

db::Resultado cabecalhoGravado(db::Conexao &conexao, const ChaveEntrada &k)
{
    return conexao.consultar(
        QStringLiteral("SELECT * FROM NFENTRC WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N"),
        {{QStringLiteral("E"), k.codEmpresa},
         {QStringLiteral("F"), k.codFornec},
         {QStringLiteral("N"), k.numeroNf}});
}

QString estadoFornecedor(db::Conexao &conexao, const QString &codFornec)
{
    const auto f = fornecedores::leFornecedor(conexao, codFornec);
    return f ? f->estado.trimmed() : QString();
}

Decimal custoArredondado(db::Conexao &conexao, Decimal custo)
{
    if (custo > Decimal(1)) {
        const QString casas = shell::FValorParametro(conexao, "PARACAD", "DECIMAISPRECOCUSTO");
        if (!casas.isEmpty())
            custo = shell::FArredonda(casas.toInt(), custo);
    }
    return custo;
}

} // namespace

ProdutoFormula FProdutoDaLinha(const db::Linha &p)
{
    ProdutoFormula f;
    f.codProd = p.texto(u"CODPROD").trimmed();
    f.substrib = p.texto(u"SUBSTRIB").trimmed();
    f.aliqIcmsReg00 = p.decimal(u"ALIQICMSREG00");
    f.baseIcmsReg00 = p.decimal(u"BASEICMSREG00");
    f.dvv = p.decimal(u"DVV");
    f.comissao = p.decimal(u"COMISSAO");
    f.lucro = {p.decimal(u"LUCRO"), p.decimal(u"LUCRO2"), p.decimal(u"LUCRO3"), p.decimal(u"LUCRO4")};
    return f;
}

CabecalhoFormula FCabecalhoFormula(const db::Linha &c)
{
    CabecalhoFormula h;
    h.totalNf = c.decimal(u"TOTALNF");
    h.descPerc = c.decimal(u"DESCPERC");
    h.totalIpi = c.decimal(u"TOTALIPI");
    h.encargos = c.decimal(u"ENCARGOS");
    h.encNaoTribut = c.decimal(u"ENCNAOTRIBUT");
    h.ipiEncargos = c.decimal(u"IPIENCARGOS");
    h.freteNf = c.decimal(u"FRETENF");
    h.totalIcm = c.decimal(u"TOTALICM");
    h.icmSubstit = c.decimal(u"ICMSUBSTIT");
    h.descVlrNf = c.decimal(u"DESCVLRNF");
    h.descBoleta = c.decimal(u"DESCBOLETA");
    h.aliqIcmConhec = c.decimal(u"ALIQICMCONHEC");
    h.encForaNf = c.decimal(u"ENCFORANF");
    h.freteConhec = c.decimal(u"FRETECONHEC");
    h.totalNfConhec = c.decimal(u"TOTALNFCONHEC");
    h.cifFob = c.texto(u"CIFFOB").trimmed();
    return h;
}

ItemFormula FItemFormula(db::Conexao &conexao, const db::Linha &c, const db::Linha &i,
                         const QString &tipoControleSubst)
{
    ItemFormula f;
    f.precoUnidSaida = i.decimal(u"PRECOUNIDSAIDA");
    f.descVlrUnidSaida = i.decimal(u"DESCVLRUNIDSAIDA");
    f.qtdUnidSaida = i.decimal(u"QTDUNIDSAIDA");
    f.precoNf = i.decimal(u"PRECONF");
    f.descVlr = i.decimal(u"DESCVLR");
    f.aliqIpi = i.decimal(u"ALIQIPI");
    f.aliqIcm = i.decimal(u"ALIQICM");
    f.baseIcm = i.decimal(u"BASEICM");
    f.acrescimoCusto = i.decimal(u"ACRESCIMOCUSTO");
    f.tipoFisc = i.texto(u"TIPOFISC").trimmed();
    f.substrib = i.texto(u"SUBSTRIB").trimmed();
    const QString empresa = c.texto(u"CODEMPRESA").trimmed();
    const QString numero = c.texto(u"NUMERONF").trimmed();
    const QString fornec = c.texto(u"CODFORNEC").trimmed();
    const QString prod = i.texto(u"CODPROD").trimmed();
    f.stUnitario =
        estoque::FValorSubstTribUnitario(conexao, empresa, numero, fornec, prod, tipoControleSubst);
    f.stForaUnitario = estoque::FValorSTForaNFUnitario(conexao, empresa, numero, fornec, prod);
    return f;
}

ProdutoFormula FProdutoFormula(db::Conexao &conexao, const db::Linha &p, const QString &codEmpresa,
                               const QString &codGrade)
{
    ProdutoFormula f = FProdutoDaLinha(p);
    const auto cp = FLocalizaCompProd(conexao, f.codProd, codEmpresa, codGrade, false);
    if (!cp.vazio()) {
        f.temCompProd = true;
        f.precoCusto = cp.primeira().decimal(u"PRECOCUSTO");
        f.precoMedio = cp.primeira().decimal(u"PRECOMEDIO");
    }
    return f;
}

bool FPrecoCustoDigitado(const EntradaProdutos &e)
{
    const OperacaoEntrada *op = e.operacaoAtual();
    if (!op || FCodigoNaLista(e.texto(QStringLiteral("CodOper")), e.parametros().gravaCusto))
        return false;
    const bool origem = !e.texto(QStringLiteral("NFOrigem")).trimmed().isEmpty() ||
                        !e.registroEntrada.value(QStringLiteral("NUMNFSAIDA")).trimmed().isEmpty();
    return origem || (op->sim("DEVVENDA") && !e.codClienteFornecedor.trimmed().isEmpty());
}

Decimal FPrecoCustoItem(db::Conexao &conexao, const EntradaProdutos &e, VarianteCusto variante,
                        const db::Linha &nfEntrC, const db::Linha &nfEntrI, const db::Linha &produto)
{
    const QString &formula = e.parametros().formulaPC;
    if (variante != VarianteCusto::CustoFixo && formula.trimmed().isEmpty())
        return {};
    const QString estado = variante == VarianteCusto::CustoFixo
                               ? estadoFornecedor(conexao, nfEntrC.texto(u"CODFORNEC").trimmed())
                               : QString();
    return FPrecoCustoVariaveis(formula,
                                PCarregaVariaveisCusto(conexao, e, nfEntrC, nfEntrI, produto, variante),
                                FProdutoDaLinha(produto), variante, estado);
}

Decimal CustoPelaFormula::FPrecoCusto(db::Conexao &conexao, const EntradaProdutos &e,
                                      const db::Linha &produto)
{
    const ChaveEntrada k{e.sessao().CodEmpresaAtual,
                         e.texto(QStringLiteral("CodFornec")),
                         e.texto(QStringLiteral("NumeroNf")),
                         {}};
    const auto c = cabecalhoGravado(conexao, k);
    const auto i = FMontaSqlNfEntrI(conexao, k.codEmpresa, k.numeroNf, true, {},
                                    produto.texto(u"CODPROD").trimmed(), k.codFornec);
    if (c.vazio() || i.vazio())
        return {};
    return FPrecoCustoItem(conexao, e, m_variante, c.primeira(), i.primeira(), produto);
}

void CustoPelaFormula::PAtualizaCustoMvGeral(db::Conexao &conexao, const shell::Sessao &sessao,
                                             const EntradaProdutos &e, const ChaveEntrada &chave)
{
    const OperacaoEntrada *op = e.FOperacao(e.texto(QStringLiteral("CodOper")));
    const QString codOper = e.texto(QStringLiteral("CodOper"));
    if (!op || !op->sim("ATUALEST") || FCodigoNaLista(codOper, e.parametros().gravaCusto) ||
        FPrecoCustoDigitado(e))
        return;
    try {
        const auto c = cabecalhoGravado(conexao, chave);
        if (c.vazio())
            return;
        const db::Linha &cab = c.primeira();
        const QString data = cab.data(u"DT_ENTRADA").toString(QStringLiteral("dd/MM/yyyy"));
        const auto itens =
            FMontaSqlNfEntrI(conexao, chave.codEmpresa, chave.numeroNf, true, {}, {}, chave.codFornec);
        for (const db::Linha &i : itens) {
            const QString codProd = i.texto(u"CODPROD").trimmed();
            const auto produto = FMontaSqlProd(conexao, codProd);
            if (!produto)
                continue;
            const QString grade =
                produto->inteiro(u"GRADE") == 2 ? GRADE_PADRAO : i.texto(u"CODGRADE").trimmed();
            if (!FLocalizaMvGeral(conexao, {chave.codEmpresa, TIPO_AGENTE_FORNECEDOR, TIPO_MOV_ENTRADA, data,
                                            grade, codProd, chave.numeroNf, chave.codFornec}))
                continue;
            shell::MovimentoEstoque m;
            m.codEmpresa = chave.codEmpresa;
            m.codProd = codProd;
            m.codGrade = grade;
            m.dtMovimento = data;
            m.tipoAgente = TIPO_AGENTE_FORNECEDOR;
            m.codigoAgente = chave.codFornec;
            m.tipoMov = TIPO_MOV_ENTRADA;
            m.documento = chave.numeroNf;
            m.quantidade = i.decimal(u"QTDUNIDSAIDA");
            m.precoEntrada = i.decimal(u"PRECOUNIDSAIDA");
            m.precoCusto =
                custoArredondado(conexao, FPrecoCustoItem(conexao, e, m_variante, cab, i, *produto));
            m.operacao = QStringLiteral("A");
            shell::FGrava_MvGeral(conexao, sessao, m);
        }
    } catch (const shell::ErroNegocio &x) {
        throw shell::ErroNegocio(kErroAtualizaCusto + x.texto());
    }
}

void PAtualizaCustoCompProd(db::Conexao &conexao, const ChaveEntrada &chave)
{
    shell::exigeTransacao(conexao, QStringLiteral("PAtualizaCustoCompProd"));
    conexao.executar(
        QStringLiteral(
            "UPDATE COMPPROD C SET C.PRECOCUSTO = COALESCE((SELECT FIRST 1 M.PRECOCUSTO FROM MVGERAL M WHERE "
            "M.CODEMPRESA = C.CODEMPRESA AND M.CODPROD = C.CODPROD AND M.CODGRADE = C.CODGRADE AND "
            "M.TIPOAGENTE = "
            "'F' AND M.TIPOMOV = '01' AND M.PRECOCUSTO > 0 ORDER BY M.DT_MOVIMENTO DESC, M.SEQUENCIA DESC "
            "NULLS "
            "LAST, M.DOCUMENTO DESC), C.PRECOCUSTO) WHERE C.CODEMPRESA = :E AND EXISTS (SELECT 1 FROM "
            "MVGERAL X "
            "WHERE X.CODEMPRESA = :E AND X.CODPROD = C.CODPROD AND X.CODGRADE = C.CODGRADE AND X.TIPOAGENTE "
            "= 'F' "
            "AND X.CODIGOAGENTE = :F AND X.TIPOMOV = '01' AND X.DOCUMENTO = :N)"),
        {{QStringLiteral("E"), chave.codEmpresa},
         {QStringLiteral("F"), chave.codFornec},
         {QStringLiteral("N"), chave.numeroNf}});
}

void PCustoAntFiliais(db::Conexao &conexao, const QString &codProd, const QString &codGrade,
                      const Decimal &custo)
{
    shell::exigeTransacao(conexao, QStringLiteral("PCustoAntFiliais"));
    conexao.executar(
        QStringLiteral("UPDATE COMPPROD SET PRECOCUSTO = :C WHERE CODPROD = :P AND CODGRADE = :G"),
        {{QStringLiteral("C"), custo}, {QStringLiteral("P"), codProd}, {QStringLiteral("G"), codGrade}});
}

void instalaCustoEntrada(VarianteCusto variante)
{
    static CustoPelaFormula custo(variante);
    custo = CustoPelaFormula(variante);
    portasGravacao().custo = &custo;
}

} // namespace compras
