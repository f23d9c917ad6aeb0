#include "ImpEntSai.h"

#include "printing/ListaCadastroTexto.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Funcoes.h"

namespace estoque {

namespace {

constexpr int LarguraPagina = 149;

QString numero(const char *mascara, const Decimal &v)
{
    return shell::FFormataNumero(QString::fromLatin1(mascara), v);
}

// The quantity as the document stored it: no trailing zeros, decimal comma.
QString quantidade(const Decimal &q)
{
    const Decimal n = q.normalizado();
    return n.texto(n.escala(), QLatin1Char(','));
}

QString data(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

std::vector<LinhaImpEntSai> FAbreMovimentosImpEntSai(db::Conexao &conexao, const FiltroImpEntSai &filtro)
{
    // A product of grade kind 3 names the sub-grades of the two halves of its grade code.
    QString sql = QStringLiteral(
        "SELECT P.DESCRICAO, P.REFERENCIA, P.UNIDADEENT, M.DT_MOVIMENTO, M.TIPOMOV, M.DOCUMENTO, M.CODPROD, "
        "M.CODGRADE, CASE WHEN P.GRADE <> 3 THEN G.DESCRICAO ELSE "
        "(SELECT FIRST 1 S.DESCSUBGRADE FROM SUBGRADE S WHERE S.CODSUBGRADE = SUBSTRING(M.CODGRADE FROM 1 "
        "FOR 2) "
        "AND S.TIPODIVISAO = 1) || ' - ' || "
        "(SELECT FIRST 1 S.DESCSUBGRADE FROM SUBGRADE S WHERE S.CODSUBGRADE = SUBSTRING(M.CODGRADE FROM 3 "
        "FOR 2) "
        "AND S.TIPODIVISAO = 2) END AS DESCRICAOGRADE, M.QUANTIDADE, M.VALORUNIT "
        "FROM MVENTSAI M INNER JOIN PRODUTO P ON (P.CODPROD = M.CODPROD) "
        "LEFT JOIN GRADE G ON (G.CODGRADE = M.CODGRADE) "
        "WHERE M.DT_MOVIMENTO BETWEEN :PDATA AND :PDATA1 AND M.CODEMPRESA = :PEMPRESA");
    std::vector<std::pair<QString, db::Valor>> parametros{{QStringLiteral("PDATA"), filtro.dataIni},
                                                          {QStringLiteral("PDATA1"), filtro.dataFim},
                                                          {QStringLiteral("PEMPRESA"), filtro.codEmpresa}};
    if (!filtro.tipoMov.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND M.TIPOMOV = :PTIPOMOV");
        parametros.emplace_back(QStringLiteral("PTIPOMOV"), filtro.tipoMov.trimmed());
    }
    if (!filtro.documento.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND M.DOCUMENTO = :PDOCUMENTO");
        parametros.emplace_back(QStringLiteral("PDOCUMENTO"), filtro.documento.trimmed());
    }
    sql += filtro.produtoPorDescricao ? QStringLiteral(" ORDER BY M.DT_MOVIMENTO, M.DOCUMENTO, P.DESCRICAO")
                                      : QStringLiteral(" ORDER BY M.DT_MOVIMENTO, M.DOCUMENTO, M.CODPROD");
    sql += filtro.gradePorDescricao ? QStringLiteral(", DESCRICAOGRADE") : QStringLiteral(", M.CODGRADE");
    db::Comando comando = conexao.preparar(sql);
    for (const auto &[nome, valor] : parametros)
        comando.bind(nome, valor);
    std::vector<LinhaImpEntSai> linhas;
    for (const db::Linha &l : comando.executar())
        linhas.push_back(
            {l.data(u"DT_MOVIMENTO"), l.texto(u"TIPOMOV").trimmed(), l.texto(u"DOCUMENTO").trimmed(),
             l.texto(u"CODPROD").trimmed(), l.texto(u"CODGRADE").trimmed(), l.texto(u"DESCRICAO").trimmed(),
             l.texto(u"REFERENCIA").trimmed(), l.texto(u"UNIDADEENT").trimmed(),
             l.texto(u"DESCRICAOGRADE").trimmed(), l.decimal(u"QUANTIDADE"), l.decimal(u"VALORUNIT")});
    return linhas;
}

void PPreparaImpEntSai(impressao::TPrintFast &pf, const shell::Sessao &sessao, bool controleGrade)
{
    // A grade listing has no column line.
    impressao::PCabecalhoLista(
        pf, LarguraPagina, QStringLiteral("RELATORIO DE PRODUTOS ENTRADA/ SAIDA"), sessao.NomeFilialAtual,
        sessao.TituloSistema,
        controleGrade
            ? QString()
            : QStringLiteral("DATA,000;DOCUMENTO,012;CODIGO,024;PRODUTO,032;REFERENCIA,76;UNIDADE,97;"
                             "TIPO,106;QUANT.,122;VALOR UN.,129;PRECO,144"));
}

bool PEscreveImpEntSai(impressao::TPrintFast &pf, const std::vector<LinhaImpEntSai> &linhas,
                       const FiltroImpEntSai &filtro, bool controleGrade,
                       const std::function<bool(int)> &continua)
{
    const auto fimDaLinha = [&] { pf.PEscreve(QString(), 0, true); };
    const auto tracos = [&] {
        pf.PEscreve(impressao::TPrintFast::FRepeteCaracter(u'-', LarguraPagina), 0, true);
    };
    Decimal somaProduto, somaDocumento, somaGeral;
    const auto totalProduto = [&] {
        pf.PEscreve(QStringLiteral("-------------------"), 120, true);
        pf.PEscreve(QStringLiteral("Total:  ") + numero("###,##0.00", somaProduto), 121, true);
        somaProduto = Decimal();
    };
    const auto totalDocumento = [&] {
        pf.PEscreve(QStringLiteral("-------------------------"), 120, true);
        pf.PEscreve(QStringLiteral("Total Geral:  ") + numero("###,##0.00", somaDocumento), 121, true);
    };
    const LinhaImpEntSai *anterior = nullptr;
    bool produtoAberto = false;
    bool documentoNoDia = false;
    for (std::size_t n = 0; n < linhas.size(); ++n) {
        if (continua && !continua(int(n))) {
            fimDaLinha();
            fimDaLinha();
            pf.PEscreve(QStringLiteral("*****RELATÓRIO ABORTADO PELO USUÁRIO*****"), 40, true);
            return false;
        }
        const LinhaImpEntSai &l = linhas[n];
        const bool novoDia = !anterior || l.data != anterior->data;
        const bool novoDocumento = novoDia || l.documento != anterior->documento;
        // The document before is closed before the next date's heading, so its total stands
        // under its own date.
        if (controleGrade && novoDocumento && anterior) {
            if (produtoAberto && filtro.totalizarPorProduto)
                totalProduto();
            else if (!filtro.totalizarPorProduto)
                totalDocumento();
        }
        if (novoDia) {
            fimDaLinha();
            pf.PEscreve(controleGrade ? QStringLiteral("Data: ") + data(l.data) : data(l.data),
                        controleGrade ? 5 : 0, false);
            documentoNoDia = false;
        }
        const Decimal valor = l.quantidade * l.valorUnit;
        if (!controleGrade) {
            if (novoDocumento)
                pf.PEscreve(l.documento, 12, false);
            if (novoDocumento || l.codProd != anterior->codProd) {
                pf.PEscreve(l.codProd, 24, false);
                pf.PEscreve(l.descricao.left(42), 32, false);
                pf.PEscreve(l.referencia, 76, false);
            }
            pf.PEscreve(l.unidadeEnt, 97, false);
            pf.PEscreve(l.tipoMov, 106, false);
            pf.PEscreve(quantidade(l.quantidade), 122, false);
            pf.PEscreve(numero("#,##0.00", l.valorUnit), 129, false);
            pf.PEscreve(numero("###,##0.00", valor), 139, true);
            somaGeral += valor;
            anterior = &l;
            continue;
        }
        if (novoDocumento) {
            if (documentoNoDia) {
                fimDaLinha();
                tracos();
            }
            pf.PEscreve(QStringLiteral("Documento: ") + l.documento, 30, true);
            pf.PEscreve(
                QStringLiteral("Codigo  Produto                                    Grade                     "
                               "                                  Tipo  Quant.  Preco Un.      Valor"),
                0, true);
            produtoAberto = false;
            somaDocumento = Decimal();
            documentoNoDia = true;
        }
        if (!produtoAberto || l.codProd != anterior->codProd) {
            if (produtoAberto && filtro.totalizarPorProduto) {
                totalProduto();
                fimDaLinha();
            }
            pf.PEscreve(l.codProd, 0, false);
            pf.PEscreve(l.descricao.left(42), 8, false);
            produtoAberto = true;
        }
        pf.PEscreve(l.codGrade == QLatin1String("0000")
                        ? l.codGrade
                        : l.codGrade + QStringLiteral(" - ") + shell::FAlinhaEsquerda(l.descricaoGrade, 15),
                    51, false);
        pf.PEscreve(l.tipoMov, 111, false);
        pf.PEscreve(quantidade(l.quantidade), 117, false);
        pf.PEscreve(numero("#,##0.00", l.valorUnit), 125, false);
        pf.PEscreve(numero("###,##0.00", valor), 135, true);
        somaProduto += valor;
        somaDocumento += valor;
        anterior = &l;
    }
    if (!controleGrade) {
        tracos();
        pf.PEscreve(QStringLiteral("Total:  ") + numero("#,###,##0.00", somaGeral), 98, true);
    } else if (filtro.totalizarPorProduto) {
        totalProduto();
    } else {
        totalDocumento();
    }
    fimDaLinha();
    return true;
}

} // namespace estoque
