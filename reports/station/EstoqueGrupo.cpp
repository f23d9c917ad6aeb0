#include "RelatoriosGerencia.h"

#include "shell/db/Resultado.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace relatorios {

namespace {

const QString kEstoque = QStringLiteral("#######0.000");
const QDate kFimGrupo(2999, 12, 31);

bool continua(const Andamento &a)
{
    if (a.passo)
        a.passo();
    return !(a.parar && a.parar());
}

} // namespace

std::optional<std::vector<LinhaEstoqueGrupo>> FReuneEstoqueGrupo(const db::Resultado &movimentos,
                                                                 const Andamento &andamento)
{
    std::vector<LinhaEstoqueGrupo> linhas;
    using Chave = std::tuple<QString, QDate, QString, QString>;
    std::map<Chave, std::size_t> indice;
    const auto acha = [&](const Chave &k, auto &&cria) -> LinhaEstoqueGrupo & {
        auto it = indice.find(k);
        if (it == indice.end()) {
            linhas.push_back(cria());
            it = indice.emplace(k, linhas.size() - 1).first;
        }
        return linhas[it->second];
    };
    for (const db::Linha &l : movimentos) {
        if (!continua(andamento))
            return std::nullopt;
        const QString grupo = l.texto(u"CODGRUPO").left(3);
        const QString descricao = l.texto(u"DESCRICAO").left(30);
        const QDate dia = l.data(u"DT_MOVIMENTO");
        const QString prod = l.texto(u"CODPROD"), grade = l.texto(u"CODGRADE");
        LinhaEstoqueGrupo &produto = acha({grupo, dia, prod, grade}, [&] {
            LinhaEstoqueGrupo n{grupo,
                                descricao,
                                dia,
                                {},
                                prod,
                                grade,
                                l.texto(u"DESCPRODUTO").left(30),
                                l.texto(u"DESCGRADE").left(20),
                                0};
            if (grade == QLatin1String("0000"))
                n.descGrade = QStringLiteral("GRADE PADRÃO");
            return n;
        });
        // Replaced, not added: the day's last movement stands.
        const Decimal anterior = l.decimal(u"ESTOQANT"), quantidade = l.decimal(u"QUANTIDADE");
        produto.estoque =
            l.texto(u"TIPOMOV") > QLatin1String("50") ? anterior - quantidade : anterior + quantidade;
        const auto marca = [&](const QDate &d, int ordem) {
            acha({grupo, d, QStringLiteral("999999"), QStringLiteral("9999")}, [&] {
                return LinhaEstoqueGrupo{
                    grupo, descricao, d, {}, QStringLiteral("999999"), QStringLiteral("9999"), {}, {}, ordem};
            });
        };
        marca(dia, 1);
        marca(kFimGrupo, 2);
    }
    return linhas;
}

Desfecho PImprimeEstoqueGrupo(db::Conexao &conexao, const FiltrosEstoqueGrupo &f, Pagina &pagina,
                              const Andamento &andamento, const std::function<void()> &lido)
{
    QString sql = QStringLiteral(
        "SELECT GRUPROD.CODGRUPO, GRUPROD.DESCRICAO, PRODUTO.DESCRICAO DESCPRODUTO, GRADE.DESCRICAO "
        "DESCGRADE, "
        "MVGERAL.CODPROD, MVGERAL.CODGRADE, MVGERAL.TIPOMOV, MVGERAL.DT_MOVIMENTO, MVGERAL.ESTOQANT, "
        "MVGERAL.QUANTIDADE FROM MVGERAL "
        "INNER JOIN PRODUTO ON PRODUTO.CODPROD = MVGERAL.CODPROD "
        "LEFT JOIN GRADE ON GRADE.CODGRADE = MVGERAL.CODGRADE "
        "INNER JOIN GRUPROD ON GRUPROD.CODGRUPO = PRODUTO.CODGRUPO "
        "WHERE MVGERAL.CODEMPRESA = :PCODEMPRESA AND MVGERAL.DT_MOVIMENTO BETWEEN :PDATAINI AND :PDATAFIM ");
    std::vector<std::pair<QString, db::Valor>> p{{QStringLiteral("PCODEMPRESA"), f.empresa},
                                                 {QStringLiteral("PDATAINI"), f.dataIni},
                                                 {QStringLiteral("PDATAFIM"), f.dataFim}};
    if (!f.codGrupo.isEmpty()) {
        sql += QStringLiteral("AND PRODUTO.CODGRUPO = :PCODGRUPO ");
        p.emplace_back(QStringLiteral("PCODGRUPO"), f.codGrupo);
    }
    sql +=
        QStringLiteral("ORDER BY GRUPROD.CODGRUPO, MVGERAL.DT_MOVIMENTO, MVGERAL.CODPROD, MVGERAL.CODGRADE, "
                       "MVGERAL.SEQUENCIA");
    const db::Resultado movimentos = conexao.consultarComPresentes(sql, p);
    if (lido)
        lido();
    if (movimentos.vazio())
        return Desfecho::SemDados;
    std::optional<std::vector<LinhaEstoqueGrupo>> reunidas = FReuneEstoqueGrupo(movimentos, andamento);
    if (!reunidas)
        return Desfecho::Interrompido;
    std::vector<LinhaEstoqueGrupo> &linhas = *reunidas;

    const Cabecalho cab{90,
                        f.sintetico ? QStringLiteral("RELATORIO DE ESTOQUE POR GRUPO - SINTETICO")
                                    : QStringLiteral("RELATORIO DE ESTOQUE POR GRUPO - ANALITICO"),
                        QStringLiteral("PERIODO..: ") + f.textoIni + QStringLiteral(" A ") + f.textoFim,
                        f.codGrupo.isEmpty()
                            ? QStringLiteral("TODOS OS GRUPOS")
                            : QStringLiteral("GRUPO: ") + f.codGrupo + QLatin1Char('-') + f.descricaoGrupo};
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;
    pagina.linha(f.sintetico
                     ? QStringLiteral("DATA        GRUPO                                                    "
                                      "              ESTOQUE")
                     : QStringLiteral("DATA        PRODUTO                                GRADE           "
                                      "                ESTOQUE"));
    const QString soma61 = FBrancos(61);
    Decimal doDia, doGrupo, geral;
    if (!f.sintetico) {
        std::stable_sort(
            linhas.begin(), linhas.end(), [](const LinhaEstoqueGrupo &a, const LinhaEstoqueGrupo &b) {
                return std::tie(a.codGrupo, a.dia, a.ordem) < std::tie(b.codGrupo, b.dia, b.ordem);
            });
        bool primeiroGrupo = true, primeiroDia = true;
        QString grupo;
        QDate dia;
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const LinhaEstoqueGrupo &l = linhas[i];
            if (l.ordem != 0)
                continue; // (markers are printed after their product rows below)
            if (!continua(andamento))
                return Desfecho::Interrompido;
            if (primeiroGrupo || l.codGrupo != grupo) {
                if (!primeiroGrupo)
                    pagina.linha(QString());
                pagina.linha(QStringLiteral("GRUPO..: ") + l.codGrupo + QLatin1Char(' ') + l.descricao);
                pagina.linha(FTracos(90, QLatin1Char('=')));
                grupo = l.codGrupo;
                doGrupo = Decimal();
                dia = QDate();
                primeiroGrupo = false;
                primeiroDia = true;
            }
            if (!dia.isValid() || l.dia != dia) {
                if (!primeiroDia)
                    pagina.linha(QString());
                pagina.escreve(l.dia.toString(QStringLiteral("dd/MM/yyyy")), 0, false);
                dia = l.dia;
                doDia = Decimal();
                primeiroDia = false;
            }
            pagina.escreve(l.codProd + QLatin1Char(' ') + shell::FAlinhaEsquerda(l.descProduto, 30) +
                               QStringLiteral("  ") + l.codGrade + QLatin1Char(' ') +
                               shell::FAlinhaEsquerda(l.descGrade, 20),
                           12, false);
            pagina.escreve(FNumero(kEstoque, l.estoque), 78, true);
            doDia += l.estoque;
            doGrupo += l.estoque;
            geral += l.estoque;
            for (std::size_t j = i + 1; j < linhas.size() && linhas[j].ordem != 0; ++j) {
                if (linhas[j].ordem == 1) {
                    pagina.linha(soma61 + FTracos(29));
                    pagina.linha(soma61 + QStringLiteral("TOTAL DO DIA..:  ") + FNumero(kEstoque, doDia));
                } else {
                    pagina.linha(soma61 + FTracos(29, QLatin1Char('=')));
                    pagina.linha(soma61 + QStringLiteral("TOTAL DO GRUPO:  ") + FNumero(kEstoque, doGrupo));
                }
            }
        }
    } else {
        std::stable_sort(
            linhas.begin(), linhas.end(), [](const LinhaEstoqueGrupo &a, const LinhaEstoqueGrupo &b) {
                return std::tie(a.dia, a.codGrupo, a.ordem) < std::tie(b.dia, b.codGrupo, b.ordem);
            });
        QDate dia;
        QString grupo;
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const LinhaEstoqueGrupo &l = linhas[i];
            if (l.ordem != 0)
                continue;
            if (!continua(andamento))
                return Desfecho::Interrompido;
            if (!dia.isValid() || l.dia != dia) {
                if (dia.isValid())
                    pagina.linha(QString());
                pagina.escreve(l.dia.toString(QStringLiteral("dd/MM/yyyy")), 0, false);
                dia = l.dia;
                grupo.clear();
            }
            if (l.codGrupo != grupo) {
                grupo = l.codGrupo;
                doGrupo = Decimal();
            }
            doGrupo += l.estoque;
            geral += l.estoque;
            for (std::size_t j = i + 1; j < linhas.size() && linhas[j].ordem != 0; ++j)
                if (linhas[j].ordem == 1)
                    pagina.escreve(shell::FAlinhaEsquerda(l.codGrupo + QLatin1Char(' ') + l.descricao, 30) +
                                       FBrancos(32) + FNumero(kEstoque, doGrupo),
                                   12, true);
        }
    }
    pagina.linha(QString());
    pagina.linha(soma61 + FTracos(29, QLatin1Char('=')));
    pagina.linha(soma61 + QStringLiteral("TOTAL GERAL...:  ") + FNumero(kEstoque, geral));
    pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
