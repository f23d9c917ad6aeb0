#include "ResumoOperacoes.h"

#include "shell/db/Resultado.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <map>

namespace relatorios {

namespace {

using Parametros = std::vector<std::pair<QString, db::Valor>>;

const QString kValor = QStringLiteral("###,##0.00");
const QString kQuantidade = QStringLiteral("###,##0.000");
const QString kPercentual = QStringLiteral("###0.00");
const QString kTurno = QStringLiteral("###,###0.00");

// The movement types the summary reads: purchases, the two stock corrections and the sales.
const char kTiposLidos[] = "('01', '45', '51', '55', '56', '95')";

Parametros periodo(const FiltrosResumoOper &f)
{
    return {{QStringLiteral("PCODEMPRESA"), f.empresa},
            {QStringLiteral("PDATAINI"), f.dataIni},
            {QStringLiteral("PDATAFIM"), f.dataFim}};
}

bool continua(const Andamento &a)
{
    a.avanca();
    return !a.parou();
}

bool ehCompra(const QString &tipo)
{
    return tipo == QLatin1String("01");
}

bool ehVenda(const QString &tipo)
{
    return tipo == QLatin1String("51") || tipo == QLatin1String("55") || tipo == QLatin1String("56");
}

// A movement's effect on the stock: types below 50 enter, above 50 leave, 50 neither.
Decimal efeito(const MovimentoResumo &m)
{
    const int tipo = m.tipoMov.toInt();
    return tipo < 50 ? m.quantidade : (tipo > 50 ? -m.quantidade : Decimal());
}

Decimal dinheiro(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

// x / d × 100 with d replaced by 1 when it is 0.
Decimal percentual(const Decimal &x, const Decimal &d)
{
    return x * Decimal(100) / (d.zero() ? Decimal(1) : d);
}

bool temGrupo(const FiltrosResumoOper &f)
{
    return !f.codGrupo.trimmed().isEmpty();
}

QString titulo2(const FiltrosResumoOper &f)
{
    return QStringLiteral("PERIODO..: ") + f.textoIni + QStringLiteral(" A ") + f.textoFim;
}

// The fuel products' rows: purchases, sales valued at their pump-closing total (added at the first
// sale met) and the stock computed over all six types.
bool reuneCombustiveis(db::Conexao &conexao, const FiltrosResumoOper &f, const Andamento &andamento,
                       std::vector<LinhaResumoOper> &linhas)
{
    Parametros p = periodo(f);
    p.emplace_back(QStringLiteral("PGRUPO"), f.grupoCombustivel);
    std::map<QString, Decimal> bombas;
    for (const db::Linha &l : conexao.consultarComPresentes(
             QStringLiteral("SELECT FECHAMP.CODPROD, SUM(FECHAMP.TOTALITEM) TOTALITEM FROM FECHAMP "
                            "WHERE FECHAMP.CODEMPRESA = :PCODEMPRESA AND FECHAMP.DTENCERRA BETWEEN :PDATAINI "
                            "AND :PDATAFIM GROUP BY FECHAMP.CODPROD"),
             p))
        bombas[l.texto(u"CODPROD")] = l.decimal(u"TOTALITEM");
    const db::Resultado movimentos = conexao.consultarComPresentes(
        QStringLiteral("SELECT PRODUTO.CODPROD, PRODUTO.DESCRICAO, MVGERAL.CODGRADE, MVGERAL.TIPOMOV, "
                       "MVGERAL.PRECOENTRADA, MVGERAL.QUANTIDADE, MVGERAL.ESTOQANT FROM MVGERAL "
                       "INNER JOIN PRODUTO ON PRODUTO.CODPROD = MVGERAL.CODPROD "
                       "WHERE MVGERAL.CODEMPRESA = :PCODEMPRESA AND MVGERAL.DT_MOVIMENTO BETWEEN :PDATAINI "
                       "AND :PDATAFIM AND MVGERAL.TIPOMOV IN ") +
            QLatin1String(kTiposLidos) +
            QStringLiteral(
                " AND PRODUTO.CODGRUPO = :PGRUPO "
                "ORDER BY PRODUTO.CODPROD, MVGERAL.CODGRADE, MVGERAL.DT_MOVIMENTO, MVGERAL.SEQUENCIA"),
        p);
    LinhaResumoOper atual;
    std::vector<MovimentoResumo> doProduto;
    bool contado = false, vendeu = false;
    const auto fecha = [&] {
        if (!contado)
            return; // only corrections: no line, as no purchase or sale was read
        const EstoqueCombustivel e = PCalculaEstoqueCombustivel(doProduto);
        atual.estoqIni = e.inicial;
        atual.estoqFim = e.final;
        linhas.push_back(atual);
    };
    for (const db::Linha &l : movimentos) {
        if (!continua(andamento))
            return false;
        const QString prod = l.texto(u"CODPROD");
        if (doProduto.empty() || prod != atual.codProd) {
            if (!doProduto.empty())
                fecha();
            atual = LinhaResumoOper{};
            atual.codProd = prod;
            atual.descricao = l.texto(u"DESCRICAO").trimmed().left(26);
            atual.tipo = QStringLiteral("1");
            doProduto.clear();
            contado = vendeu = false;
        }
        const MovimentoResumo m{l.texto(u"CODGRADE"), l.texto(u"TIPOMOV"), l.decimal(u"QUANTIDADE"),
                                l.decimal(u"ESTOQANT")};
        doProduto.push_back(m);
        if (ehCompra(m.tipoMov)) {
            atual.qtdCompras += m.quantidade;
            atual.totCompras += l.decimal(u"PRECOENTRADA") * m.quantidade;
            contado = true;
        } else if (ehVenda(m.tipoMov)) {
            atual.qtdVendas += m.quantidade;
            if (!vendeu) {
                const auto it = bombas.find(prod);
                if (it != bombas.end())
                    atual.totVendas += it->second;
                vendeu = true;
            }
            contado = true;
        }
    }
    if (!doProduto.empty())
        fecha();
    return true;
}

// The other groups' rows: purchases at their entry price, sales at the order item's net price
// (none found: quantity without value), and the group's stock as the sum over its products and
// grades of the stock before their first and after their last movement of the period.
bool reuneGrupos(db::Conexao &conexao, const FiltrosResumoOper &f, const Andamento &andamento,
                 std::vector<LinhaResumoOper> &linhas)
{
    Parametros p = periodo(f);
    p.emplace_back(QStringLiteral("PGRUPOCOMB"), f.grupoCombustivel);
    QString sql =
        QStringLiteral(
            "SELECT PRODUTO.CODGRUPO, GRUPROD.DESCRICAO, MVGERAL.CODPROD, MVGERAL.CODGRADE, "
            "MVGERAL.TIPOMOV, MVGERAL.PRECOENTRADA, MVGERAL.QUANTIDADE, MVGERAL.ESTOQANT, "
            "(SELECT FIRST 1 PEDIDOI.PRECOUNIT - COALESCE(PEDIDOI.DESCONTOVLR, 0) FROM PEDIDOI "
            "WHERE PEDIDOI.CODEMPRESA = MVGERAL.CODEMPRESA AND PEDIDOI.TIPOPEDIDO = MVGERAL.TIPOMOV "
            "AND PEDIDOI.CODPEDIDO = MVGERAL.DOCUMENTO AND PEDIDOI.CODPROD = MVGERAL.CODPROD "
            "AND PEDIDOI.CODGRADE = MVGERAL.CODGRADE) PRECOLIQ FROM MVGERAL "
            "INNER JOIN PRODUTO ON PRODUTO.CODPROD = MVGERAL.CODPROD "
            "LEFT JOIN GRUPROD ON GRUPROD.CODGRUPO = PRODUTO.CODGRUPO "
            "WHERE MVGERAL.CODEMPRESA = :PCODEMPRESA AND MVGERAL.DT_MOVIMENTO BETWEEN :PDATAINI "
            "AND :PDATAFIM AND MVGERAL.TIPOMOV IN ") +
        QLatin1String(kTiposLidos) + QStringLiteral(" AND PRODUTO.CODGRUPO <> :PGRUPOCOMB ");
    if (temGrupo(f)) {
        sql += QStringLiteral("AND PRODUTO.CODGRUPO = :PCODGRUPO ");
        p.emplace_back(QStringLiteral("PCODGRUPO"), f.codGrupo.trimmed());
    }
    sql += QStringLiteral("ORDER BY PRODUTO.CODGRUPO, MVGERAL.CODPROD, MVGERAL.CODGRADE, "
                          "MVGERAL.DT_MOVIMENTO, MVGERAL.SEQUENCIA");
    LinhaResumoOper atual;
    bool aberto = false, contado = false;
    QString prodGrade;
    Decimal depois; // the stock after the last movement of the product and grade being read
    const auto fechaGrade = [&] {
        if (!prodGrade.isEmpty())
            atual.estoqFim += depois;
        prodGrade.clear();
    };
    const auto fecha = [&] {
        fechaGrade();
        if (aberto && contado)
            linhas.push_back(atual);
    };
    for (const db::Linha &l : conexao.consultarComPresentes(sql, p)) {
        if (!continua(andamento))
            return false;
        const QString chave = QStringLiteral("---") + l.texto(u"CODGRUPO");
        if (!aberto || chave != atual.codProd) {
            fecha();
            atual = LinhaResumoOper{};
            atual.codProd = chave;
            atual.descricao = l.texto(u"DESCRICAO").trimmed().left(26);
            atual.tipo = QStringLiteral("2");
            aberto = true;
            contado = false;
        }
        const MovimentoResumo m{l.texto(u"CODGRADE"), l.texto(u"TIPOMOV"), l.decimal(u"QUANTIDADE"),
                                l.decimal(u"ESTOQANT")};
        const QString pg = l.texto(u"CODPROD") + QLatin1Char('/') + m.codGrade;
        if (pg != prodGrade) {
            fechaGrade();
            prodGrade = pg;
            atual.estoqIni += m.estoqAnt;
        }
        depois = m.estoqAnt + efeito(m);
        if (ehCompra(m.tipoMov)) {
            atual.qtdCompras += m.quantidade;
            atual.totCompras += l.decimal(u"PRECOENTRADA") * m.quantidade;
            contado = true;
        } else if (ehVenda(m.tipoMov)) {
            atual.qtdVendas += m.quantidade;
            atual.totVendas += l.decimal(u"PRECOLIQ") * m.quantidade;
            contado = true;
        }
    }
    fecha();
    return true;
}

struct Turno
{
    QString nome;
    Decimal aVista, aPrazo;
};

} // namespace

Decimal RecebimentosPeriodo::total() const
{
    return dinheiro + cheque + chequePre + cartao + prazo + tickets + notas + ctf + cartaFrete +
           consumoProprio;
}

RecebimentosPeriodo FLeRecebimentos(db::Conexao &conexao, const FiltrosResumoOper &f)
{
    const db::Resultado r = conexao.consultarComPresentes(
        QStringLiteral("SELECT SUM(DINHEIRO) DINHEIRO, SUM(CHEQUE) CHEQUE, SUM(CHEQUEPRE) CHEQUEPRE, "
                       "SUM(CARTAO) CARTAO, SUM(PRAZO) PRAZO, SUM(TICKETS) TICKETS, SUM(CONVENIO) NOTAS, "
                       "SUM(CTF) CTF, SUM(CARTAFRETE) CARTAFRETE, SUM(CONSUMOPROPRIO) CONSUMOPROPRIO "
                       "FROM FECHAMC WHERE CODEMPRESA = :PCODEMPRESA AND DTENCERRA BETWEEN :PDATAINI AND "
                       ":PDATAFIM"),
        periodo(f));
    RecebimentosPeriodo rec;
    if (r.vazio())
        return rec;
    const db::Linha &l = r.primeira();
    const auto v = [&](const char16_t *c) { return l.nulo(c) ? Decimal() : l.decimal(c); };
    rec.dinheiro = v(u"DINHEIRO");
    rec.cheque = v(u"CHEQUE");
    rec.chequePre = v(u"CHEQUEPRE");
    rec.cartao = v(u"CARTAO");
    rec.prazo = v(u"PRAZO");
    rec.tickets = v(u"TICKETS");
    rec.notas = v(u"NOTAS");
    rec.ctf = v(u"CTF");
    rec.cartaFrete = v(u"CARTAFRETE");
    rec.consumoProprio = v(u"CONSUMOPROPRIO");
    return rec;
}

Decimal FRateiaFormasRec(const Decimal &totalGrupo, const Decimal &recebido)
{
    if (recebido > Decimal() && recebido > totalGrupo)
        return totalGrupo / recebido;
    return Decimal(1);
}

Decimal FRateiaFormasRec(db::Conexao &conexao, const FiltrosResumoOper &f)
{
    Parametros p = periodo(f);
    p.emplace_back(QStringLiteral("PCODGRUPO"), f.codGrupo.trimmed());
    const db::Resultado r = conexao.consultarComPresentes(
        QStringLiteral("SELECT SUM(FECHAMP.TOTALITEM) TOTALITEM FROM FECHAMP "
                       "INNER JOIN PRODUTO ON PRODUTO.CODPROD = FECHAMP.CODPROD "
                       "WHERE FECHAMP.CODEMPRESA = :PCODEMPRESA AND FECHAMP.DTENCERRA BETWEEN :PDATAINI AND "
                       ":PDATAFIM AND PRODUTO.CODGRUPO = :PCODGRUPO"),
        p);
    const Decimal grupo =
        r.vazio() || r.primeira().nulo(u"TOTALITEM") ? Decimal() : r.primeira().decimal(u"TOTALITEM");
    const RecebimentosPeriodo rec = FLeRecebimentos(conexao, f);
    // CTF and freight letters are not part of what the pumps' total is set against.
    const Decimal recebido = rec.dinheiro + rec.cheque + rec.chequePre + rec.cartao + rec.prazo +
                             rec.tickets + rec.notas + rec.consumoProprio;
    return FRateiaFormasRec(grupo, recebido);
}

EstoqueCombustivel PCalculaEstoqueCombustivel(const std::vector<MovimentoResumo> &movimentos)
{
    EstoqueCombustivel e;
    const MovimentoResumo *anterior = nullptr;
    for (const MovimentoResumo &m : movimentos) {
        if (!anterior || m.codGrade != anterior->codGrade)
            e.inicial += m.estoqAnt;
        anterior = &m;
    }
    e.final = e.inicial;
    for (const MovimentoResumo &m : movimentos)
        e.final += efeito(m);
    return e;
}

std::optional<std::vector<LinhaResumoOper>> FReuneResumoOper(db::Conexao &conexao, const FiltrosResumoOper &f,
                                                             const Andamento &andamento)
{
    std::vector<LinhaResumoOper> linhas;
    // Another group chosen: no fuel lines at all.
    const QString grupo = f.codGrupo.trimmed();
    if (grupo.isEmpty() || grupo == f.grupoCombustivel) {
        if (!reuneCombustiveis(conexao, f, andamento, linhas))
            return std::nullopt;
    }
    if (grupo.isEmpty() || grupo != f.grupoCombustivel) {
        if (!reuneGrupos(conexao, f, andamento, linhas))
            return std::nullopt;
    }
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaResumoOper &a, const LinhaResumoOper &b) {
        if (a.tipo != b.tipo)
            return a.tipo < b.tipo;
        return a.descricao < b.descricao;
    });
    return linhas;
}

std::optional<TotaisResumoOper> PTotalizaDados(const std::vector<LinhaResumoOper> &MvGeralAux,
                                               const Andamento &andamento)
{
    TotaisResumoOper t;
    for (const LinhaResumoOper &l : MvGeralAux) {
        if (!continua(andamento))
            return std::nullopt;
        t.qtdVendas += l.qtdVendas;
        t.totVendas += l.totVendas;
        t.qtdCompras += l.qtdCompras;
        t.totCompras += l.totCompras;
        t.estoqIni += l.estoqIni;
        t.estoqFim += l.estoqFim;
    }
    return t;
}

Desfecho PImprimeResumoOperAnalitico(db::Conexao &conexao, const FiltrosResumoOper &f, Pagina &pagina)
{
    const RecebimentosPeriodo rec = FLeRecebimentos(conexao, f);
    const Decimal totalRec = rec.total();
    Cabecalho cab{120, QStringLiteral("RELATORIO DE RESUMO DE OPERACOES ANALÍTICO"), titulo2(f), QString()};
    if (temGrupo(f))
        cab.titulo3 = QStringLiteral("GRUPO..: ") + f.codGrupo + QLatin1Char(' ') + f.descricaoGrupo;
    Parametros p = periodo(f);
    QString sql =
        QStringLiteral("SELECT FECHAMP.CODPROD, PRODUTO.DESCRICAO, SUM(FECHAMP.TOTALITEM) TOTALITEM "
                       "FROM FECHAMP INNER JOIN PRODUTO ON PRODUTO.CODPROD = FECHAMP.CODPROD "
                       "WHERE FECHAMP.CODEMPRESA = :PCODEMPRESA AND FECHAMP.DTENCERRA BETWEEN "
                       ":PDATAINI AND :PDATAFIM ");
    if (temGrupo(f)) {
        sql += QStringLiteral("AND PRODUTO.CODGRUPO = :PCODGRUPO ");
        p.emplace_back(QStringLiteral("PCODGRUPO"), f.codGrupo.trimmed());
    }
    sql += QStringLiteral("GROUP BY FECHAMP.CODPROD, PRODUTO.DESCRICAO ORDER BY FECHAMP.CODPROD");
    const db::Resultado produtos = conexao.consultarComPresentes(sql, p);
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;
    pagina.linha(
        QStringLiteral("PRODUTO                                 DINHEIRO      CHEQUE  PRE-DATADO      "
                       "CARTAO    CONVENIO      TICKET     A PRAZO"));
    pagina.linha(FTracos(120));
    // In the order of the heading: cash, cheque, pre-dated, card, notes, tickets, term.
    const Decimal RecebimentosPeriodo::*const colunas[] = {
        &RecebimentosPeriodo::dinheiro, &RecebimentosPeriodo::cheque, &RecebimentosPeriodo::chequePre,
        &RecebimentosPeriodo::cartao,   &RecebimentosPeriodo::notas,  &RecebimentosPeriodo::tickets,
        &RecebimentosPeriodo::prazo};
    Decimal totais[7];
    const auto valores = [&](const Decimal *v) {
        QString s;
        for (int i = 0; i < 7; ++i)
            s += (i ? QStringLiteral("  ") : QString()) + FNumero(kValor, v[i]);
        return s;
    };
    for (const db::Linha &l : produtos) {
        // Nothing received: the products' shares are 0, not a division by zero.
        const Decimal parte = totalRec.zero() ? Decimal() : l.decimal(u"TOTALITEM") / totalRec;
        Decimal v[7];
        for (int i = 0; i < 7; ++i) {
            v[i] = dinheiro(rec.*colunas[i] * parte);
            totais[i] += v[i];
        }
        pagina.linha(shell::FAlinhaEsquerda(l.texto(u"DESCRICAO"), 38) + valores(v));
    }
    pagina.linha(FTracos(120));
    pagina.linha(QStringLiteral("TOTAL GERAL........................:  ") + valores(totais));
    pagina.finaliza();
    return Desfecho::Impresso;
}

Desfecho PImprimeResumoOperSintetico(db::Conexao &conexao, const FiltrosResumoOper &f, Pagina &pagina,
                                     const Andamento &andamento)
{
    const Decimal FatorRateio = temGrupo(f) ? FRateiaFormasRec(conexao, f) : Decimal(1);
    const RecebimentosPeriodo rec = FLeRecebimentos(conexao, f);
    const Decimal TotalRecebido = dinheiro((rec.total() - rec.consumoProprio) * FatorRateio);
    QStringList receitas;
    const std::pair<const char *, Decimal> formas[] = {
        {"NOTINHAS......: ", rec.notas},     {"DINHEIRO......: ", rec.dinheiro},
        {"CHEQUES.......: ", rec.cheque},    {"PREDATADOS....: ", rec.chequePre},
        {"CARTÕES.......: ", rec.cartao},    {"A PRAZO.......: ", rec.prazo},
        {"TICKETS.......: ", rec.tickets},   {"CTF...........: ", rec.ctf},
        {"CARTA FRETE...: ", rec.cartaFrete}};
    for (const auto &[rotulo, soma] : formas) {
        const Decimal v = dinheiro(soma * FatorRateio);
        receitas << QString::fromUtf8(rotulo) + FNumero(kValor, v) + QStringLiteral("  ") +
                        FNumero(kPercentual, percentual(v, TotalRecebido));
    }

    const std::optional<std::vector<LinhaResumoOper>> MvGeralAux = FReuneResumoOper(conexao, f, andamento);
    // Stopped: no page, whatever had been gathered (a page without the sales is no summary).
    if (!MvGeralAux)
        return Desfecho::Interrompido;
    const std::optional<TotaisResumoOper> t = PTotalizaDados(*MvGeralAux, andamento);
    if (!t)
        return Desfecho::Interrompido;
    QStringList produtos;
    for (const LinhaResumoOper &l : *MvGeralAux) {
        if (!continua(andamento))
            return Desfecho::Interrompido;
        const Decimal perc = t->totVendas.zero() ? Decimal() : l.totVendas * Decimal(100) / t->totVendas;
        produtos << QStringLiteral(" | ") + shell::FAlinhaEsquerda(l.descricao, 26) + QStringLiteral("  ") +
                        FNumero(kQuantidade, l.qtdVendas) + QStringLiteral("   ") +
                        FNumero(kValor, l.totVendas) + QStringLiteral("  ") + FNumero(kPercentual, perc) +
                        QStringLiteral(" |   ") + FNumero(kQuantidade, l.qtdCompras) +
                        QStringLiteral("    ") + FNumero(kValor, l.totCompras) + QStringLiteral(" | ") +
                        FNumero(kQuantidade, l.estoqIni) + QStringLiteral("  ") +
                        FNumero(kQuantidade, l.estoqFim);
    }
    std::vector<Turno> turnos;
    if (f.totalizaTurnos)
        for (const db::Linha &l : conexao.consultarComPresentes(
                 QStringLiteral(
                     "SELECT TURNOS.CODTURNO, TURNOS.DESCRICAO, SUM(COALESCE(FECHAMC.DINHEIRO, 0) + "
                     "COALESCE(FECHAMC.CHEQUE, 0) + COALESCE(FECHAMC.TICKETS, 0)) AVISTA, "
                     "SUM(COALESCE(FECHAMC.CHEQUEPRE, 0) + COALESCE(FECHAMC.CARTAO, 0) + "
                     "COALESCE(FECHAMC.PRAZO, 0) + COALESCE(FECHAMC.CONVENIO, 0)) APRAZO FROM FECHAMC "
                     "INNER JOIN TURNOS ON TURNOS.CODTURNO = FECHAMC.CODTURNO "
                     "WHERE FECHAMC.CODEMPRESA = :PCODEMPRESA AND FECHAMC.DTENCERRA BETWEEN :PDATAINI AND "
                     ":PDATAFIM GROUP BY TURNOS.CODTURNO, TURNOS.DESCRICAO ORDER BY TURNOS.CODTURNO"),
                 periodo(f)))
            turnos.push_back({l.texto(u"CODTURNO") + QLatin1Char(' ') + l.texto(u"DESCRICAO").trimmed(),
                              dinheiro(l.decimal(u"AVISTA") * FatorRateio),
                              dinheiro(l.decimal(u"APRAZO") * FatorRateio)});

    if (!pagina.inicia(
            {158, QStringLiteral("RELATORIO DE RESUMO DE OPERACOES SINTÉTICO"), titulo2(f), QString()}))
        return Desfecho::SemImpressora;
    pagina.linha(
        QStringLiteral("              RECEBIMENTOS   PERC(%) | PRODUTO / GRUPO            QDTE. VENDAS  "
                       "TOT. VENDAS  PERC(%) | QDTE. COMPRAS  TOT. COMPRAS |  ESTOQ. INI   ESTOQ. FIM "));
    pagina.linha(FTracos(158));
    const qsizetype corpo = std::max(receitas.size(), produtos.size());
    for (qsizetype i = 0; i < corpo; ++i) {
        const QString esquerda = i < receitas.size() ? receitas[i] : QString();
        const QString direita = i < produtos.size() ? produtos[i] : QString();
        if (esquerda.trimmed().isEmpty() && direita.trimmed().isEmpty())
            continue;
        pagina.linha(shell::FAlinhaEsquerda(esquerda, 36) + direita);
    }
    pagina.linha(FTracos(158));
    pagina.linha(QStringLiteral("TOTAL RECEBIDO: ") + FNumero(kValor, TotalRecebido) + QStringLiteral("  ") +
                 QStringLiteral(" 100.00") + QStringLiteral("  | ") +
                 QStringLiteral("TOTALIZACAO..............:  ") + FNumero(kQuantidade, t->qtdVendas) +
                 QStringLiteral("   ") + FNumero(kValor, t->totVendas) + QStringLiteral("   100.00 |   ") +
                 FNumero(kQuantidade, t->qtdCompras) + QStringLiteral("    ") +
                 FNumero(kValor, t->totCompras) + QStringLiteral(" | ") + FNumero(kQuantidade, t->estoqIni) +
                 QStringLiteral("  ") + FNumero(kQuantidade, t->estoqFim));
    pagina.linha(FTracos(158));
    pagina.linha(QStringLiteral("DIFERENCA (TOTAL RECEBIDO - TOTAL VENDIDO): ") +
                 FNumero(QStringLiteral("########0.00"), TotalRecebido - t->totVendas));
    pagina.linha(QString());
    pagina.linha(QString());
    if (f.totalizaTurnos) {
        pagina.linha(FTracos(112));
        pagina.linha(
            QStringLiteral("TURNO                      |     A VISTA      PERC(%) |      A PRAZO       "
                           "PERC(%) |         SOMA      PERC(%)  "));
        pagina.linha(FTracos(112));
        Decimal sav, sap;
        for (const Turno &t2 : turnos) {
            sav += t2.aVista;
            sap += t2.aPrazo;
        }
        const Decimal ss = sav + sap;
        for (const Turno &t2 : turnos)
            pagina.linha(shell::FAlinhaEsquerda(t2.nome, 25) + QStringLiteral("  | ") +
                         FNumero(kTurno, t2.aVista) + QStringLiteral("  ") +
                         FNumero(kValor, percentual(t2.aVista, sav)) + QStringLiteral("  |  ") +
                         FNumero(kTurno, t2.aPrazo) + QStringLiteral("  ") +
                         FNumero(kTurno, percentual(t2.aPrazo, sap)) + QStringLiteral("  |  ") +
                         FNumero(kTurno, t2.aVista + t2.aPrazo) + QStringLiteral("  ") +
                         FNumero(kTurno, percentual(t2.aVista + t2.aPrazo, ss)));
        pagina.linha(FTracos(112));
        pagina.linha(QStringLiteral("TOTALIZACAO:               | ") + FNumero(kTurno, sav) +
                     QStringLiteral("      100.00  |  ") + FNumero(kTurno, sap) +
                     QStringLiteral("       100.00  |  ") + FNumero(kTurno, ss) +
                     QStringLiteral("       100.00"));
        pagina.linha(FTracos(112));
    }
    pagina.finaliza();
    return Desfecho::Impresso;
}

Desfecho PImprimeResumoOper(db::Conexao &conexao, const FiltrosResumoOper &f, Pagina &pagina,
                            const Andamento &andamento)
{
    return f.sintetico ? PImprimeResumoOperSintetico(conexao, f, pagina, andamento)
                       : PImprimeResumoOperAnalitico(conexao, f, pagina);
}

std::optional<QString> FDescricaoGrupo(db::Conexao &conexao, const QString &codGrupo)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CODGRUPO, DESCRICAO FROM GRUPROD WHERE CODGRUPO = :PCODGRUPO"),
        {{QStringLiteral("PCODGRUPO"), codGrupo}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"DESCRICAO").trimmed();
}

} // namespace relatorios
