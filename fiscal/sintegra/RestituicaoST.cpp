#include "fiscal/sintegra/RestituicaoST.h"

#include "fiscal/sintegra/ConsultasSintegra.h"
#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/texto/Funcoes.h"

#include <QRegularExpression>

namespace sintegra {

namespace {

// Purchase items of a product: the value of each net of its own discount, of the invoice's
// percentage and of its share of the invoice's discount in value.
const QString kComprasProduto = QStringLiteral(
    "SELECT C.NUMERONF, C.SERIE, C.MODELO, C.DT_ENTRADA, C.DESCPERC, C.DESCVLRNF, I.QUANTIDADE, I.PRECONF, "
    "I.DESCVLR, I.CODTRIBUT, I.ALIQICM, I.BASEICM, I.CFOP, I.ALIQIPI, F.CGCCPF, P.LUCROSUBSTRIB, (SELECT "
    "SUM(X.QUANTIDADE * X.PRECONF) FROM NFENTRI X WHERE X.CODEMPRESA = C.CODEMPRESA AND X.NUMERONF = "
    "C.NUMERONF "
    "AND X.CODFORNEC = C.CODFORNEC) AS TOTALNOTA FROM NFENTRC C INNER JOIN NFENTRI I ON I.CODEMPRESA = "
    "C.CODEMPRESA AND I.NUMERONF = C.NUMERONF AND I.CODFORNEC = C.CODFORNEC INNER JOIN PRODUTO P ON "
    "P.CODPROD = "
    "I.CODPROD INNER JOIN FORNECE F ON F.CODFORNEC = C.CODFORNEC WHERE C.CODEMPRESA = :EMPRESA AND I.CODPROD "
    "= "
    ":PROD ");

// The item's value net of its own discount, of the invoice's percentage and of its share of the
// invoice's discount in value.
Decimal totalItemDesc(const db::Linha &l)
{
    const Decimal q = l.decimal(u"QUANTIDADE");
    const Decimal preco = l.decimal(u"PRECONF");
    const Decimal desc = l.decimal(u"DESCVLR");
    const Decimal bruto = q * preco;
    const Decimal totalNota = l.decimal(u"TOTALNOTA");
    const Decimal parteDescNota =
        totalNota.zero() ? Decimal() : l.decimal(u"DESCVLRNF") * bruto.dividido(totalNota, 12);
    return bruto - (q * desc + (q * (preco - desc) * l.decimal(u"DESCPERC")).dividido(Decimal(100), 12)) -
           parteDescNota;
}

Decimal cem()
{
    return Decimal(100);
}

} // namespace

void PAdicionaTipo88STITNF(TDMSintegra &dm, const Registro88stitnf &linha)
{
    dm.Tipo88stitnf.acrescenta(linha);
}

QString FSegmentosRestituicao(db::Conexao &conexao)
{
    if (!shell::FExisteCampo(conexao, QStringLiteral("PARALIV"), QStringLiteral("SEGMENTOSRESTITUICAO"))) {
        return {};
    }
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 SEGMENTOSRESTITUICAO FROM PARALIV"));
    return r.vazio() ? QString() : r.primeira().texto(u"SEGMENTOSRESTITUICAO");
}

RestituicaoST::RestituicaoST(db::Conexao &conexao, const shell::Sessao &sessao, TDMSintegra &dm, bool ativa,
                             const QString &segmentos)
    : m_conexao(conexao), m_sessao(sessao), m_dm(dm), m_ativa(ativa),
      m_segmentos(segmentos.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts))
{
}

bool RestituicaoST::FSegmentoRestituicao(const QString &segmento) const
{
    return m_segmentos.isEmpty() || m_segmentos.contains(segmento.trimmed());
}

namespace {

Registro88stitnf linhaCompra(const db::Linha &l, const QString &codProd, const QString &item,
                             const Decimal &aliqSt)
{
    const Decimal totalDesc = totalItemDesc(l);
    const Decimal fator = l.decimal(u"LUCROSUBSTRIB").dividido(cem(), 10) + Decimal(1);
    Registro88stitnf r;
    r.Cnpj = l.texto(u"CGCCPF");
    r.Modelo = l.texto(u"MODELO");
    r.Valoripi = l.decimal(u"ALIQIPI").dividido(cem(), 10) * l.decimal(u"QUANTIDADE") * l.decimal(u"PRECONF");
    r.AliqIcmsOp = l.decimal(u"ALIQICM").normalizado().texto();
    r.AliqIcmsSt = aliqSt.normalizado().texto();
    r.BaseicmsSt = totalDesc * fator;
    r.BaseIcmsOP = totalDesc;
    r.Valordesc = l.decimal(u"DESCVLR");
    r.ValorProduto = l.decimal(u"PRECONF");
    r.Quantidade = l.decimal(u"QUANTIDADE");
    r.Numeroitem = Decimal(item.trimmed().toInt());
    r.CodProd = codProd;
    r.DataEntrada = l.data(u"DT_ENTRADA").toString(QStringLiteral("dd/MM/yyyy"));
    r.CST = l.texto(u"CODTRIBUT");
    r.Cfop = l.texto(u"CFOP");
    r.Numnf = l.texto(u"NUMERONF");
    r.Serie = l.texto(u"SERIE");
    return r;
}

} // namespace

void RestituicaoST::PNotasEntradaPeriodoST(const QString &codProd, const QString &item,
                                           const QDate &dataFinal, const QDate &dataInicial)
{
    const Decimal aliqSt = FAliqICMSProduto(m_conexao, codProd);
    const db::Resultado r = m_conexao.consultar(
        kComprasProduto +
            QStringLiteral("AND C.DT_ENTRADA BETWEEN :INICIO AND :FIM ORDER BY C.DT_ENTRADA, C.NUMERONF"),
        {{QStringLiteral("EMPRESA"), m_sessao.CodEmpresaAtual},
         {QStringLiteral("PROD"), codProd},
         {QStringLiteral("INICIO"), dataInicial},
         {QStringLiteral("FIM"), dataFinal}});
    for (const db::Linha &l : r) {
        PAdicionaTipo88STITNF(m_dm, linhaCompra(l, codProd, item, aliqSt));
    }
}

void RestituicaoST::PVerificaRestituicaoST(const QString &segmento, const QString &codProd,
                                           const QString &item, const QString &substrib,
                                           const Decimal &vlrICMSST)
{
    if (!m_ativa || vlrICMSST > Decimal() || segmento.trimmed().isEmpty() ||
        !FSegmentoRestituicao(segmento) || substrib.trimmed() != QLatin1String("S") ||
        m_feitos.contains(codProd)) {
        return;
    }
    // Remembered apart from the 88STES row: a product with stock and no purchase gets no such row,
    // and its period purchases would be listed again for every later item.
    m_feitos.insert(codProd);
    const QDate inicio = shell::textoParaData(m_dm.DataInicial);
    PNotasEntradaPeriodoST(codProd, item, shell::textoParaData(m_dm.DataFinal), inicio);
    const QDate dataInventario = inicio.addDays(-1);
    const QString dataTexto = dataInventario.toString(QStringLiteral("dd/MM/yyyy"));
    const db::Resultado grade = m_conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 CODEMPRESA, CODGRADE FROM COMPPROD WHERE CODEMPRESA = :EMPRESA AND CODPROD = "
            ":PROD ORDER BY CODGRADE"),
        {{QStringLiteral("EMPRESA"), m_sessao.CodEmpresaAtual}, {QStringLiteral("PROD"), codProd}});
    shell::EstoqueAnterior anterior;
    if (!grade.vazio()) {
        shell::PEstoqueAnterior(m_conexao, grade.primeira().texto(u"CODEMPRESA"), codProd,
                                grade.primeira().texto(u"CODGRADE"), dataTexto, anterior);
    }
    const Decimal estoque = anterior.estoque;
    if (estoque <= Decimal()) {
        m_dm.Tipo88stes.acrescenta({m_dm.CNPJEmpresa, dataTexto, codProd, Decimal(), Decimal(), Decimal()});
        return;
    }
    const db::Resultado compras = m_conexao.consultar(
        kComprasProduto + QStringLiteral("AND C.DT_ENTRADA <= :DATA ORDER BY C.DT_ENTRADA DESC, C.NUMERONF"),
        {{QStringLiteral("EMPRESA"), m_sessao.CodEmpresaAtual},
         {QStringLiteral("PROD"), codProd},
         {QStringLiteral("DATA"), dataInventario}});
    if (compras.vazio()) {
        m_dm.PAdicionaErro(QStringLiteral("Produto ") + codProd +
                           QStringLiteral(", sem nota fiscal de entrada "));
        return;
    }
    Decimal aliqSt = FAliqICMSProduto(m_conexao, codProd);
    const Decimal aliqLinha = aliqSt;
    if (aliqSt <= Decimal()) {
        aliqSt = FAliqICMSFilial(m_conexao, m_sessao);
    }
    Decimal restante = estoque, somaSt, somaOp;
    for (const db::Linha &l : compras) {
        if (restante <= Decimal()) {
            break;
        }
        const Decimal baseOp = totalItemDesc(l);
        const Decimal icmsOp = l.decimal(u"ALIQICM").dividido(cem(), 10) * baseOp;
        const Decimal baseSt = (l.decimal(u"LUCROSUBSTRIB").dividido(cem(), 10) + Decimal(1)) * baseOp;
        const Decimal totalSt = aliqSt.dividido(cem(), 10) * baseSt;
        somaOp += icmsOp;
        somaSt += totalSt - icmsOp;
        PAdicionaTipo88STITNF(m_dm, linhaCompra(l, codProd, item, aliqLinha));
        // A purchase counts whole even when only part of it is needed.
        restante -= l.decimal(u"QUANTIDADE");
    }
    m_dm.Tipo88stes.acrescenta({m_dm.CNPJEmpresa, dataTexto, codProd, estoque, somaSt, somaOp});
}

} // namespace sintegra
