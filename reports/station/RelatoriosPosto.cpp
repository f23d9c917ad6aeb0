#include "RelatoriosPosto.h"

#include "shell/db/Resultado.h"
#include "shell/texto/Funcoes.h"

#include <optional>
#include <vector>

namespace relatorios {

namespace {

const QString kData = QStringLiteral("dd/MM/yyyy");
const QString kLitros = QStringLiteral("######0.000");
const QString kValor = QStringLiteral("######0.00");

db::Resultado consulta(db::Conexao &cx, const QString &sql,
                       const std::vector<std::pair<QString, db::Valor>> &p)
{
    return cx.consultarComPresentes(sql, p);
}

// The closings' rows summed per day and product: the fuel and the services reports.
struct SomasDia
{
    Decimal litros, desconto, valor;
    void soma(const db::Linha &l)
    {
        litros += l.decimal(u"QUANTIDADE");
        desconto += l.decimal(u"DESCONTO");
        valor += l.decimal(u"TOTALITEM");
    }
};

QString detalheDia(int tipo, const db::Linha &l)
{
    const QString inicio = l.texto(u"CODPROD") + QLatin1Char(' ');
    const QString descricao = l.texto(u"DESCRICAO").left(30);
    const Decimal q = l.decimal(u"QUANTIDADE"), d = l.decimal(u"DESCONTO"), v = l.decimal(u"TOTALITEM");
    switch (tipo) {
    case 0:
        return inicio + FTexto(descricao, 56) + FNumero(kLitros, q);
    case 1:
        return inicio + FTexto(descricao, 45) + FNumero(kValor, d) + FBrancos(2) + FNumero(kValor, v);
    default:
        return inicio + FTexto(descricao, 30) + FBrancos(2) + FNumero(kLitros, q) + FBrancos(2) +
               FNumero(kValor, d) + FBrancos(2) + FNumero(kValor, v);
    }
}

QString regraDia(int tipo)
{
    switch (tipo) {
    case 0:
        return FBrancos(60) + FTracos(26);
    case 1:
        return FBrancos(50) + FTracos(36);
    default:
        return FBrancos(37) + FTracos(49);
    }
}

QString somaDia(int tipo, const SomasDia &s, bool geral)
{
    const QString rotulo = geral ? QStringLiteral("TOTAL GERAL:  ") : QStringLiteral("SOMA.......:  ");
    switch (tipo) {
    case 0:
        return FBrancos(61) + rotulo + FNumero(kLitros, s.litros);
    case 1:
        return (geral ? FBrancos(50) + rotulo : FBrancos(51) + QStringLiteral("SOMA.......: ")) +
               FNumero(kValor, s.desconto) + FBrancos(2) + FNumero(kValor, s.valor);
    default:
        return FBrancos(37) + rotulo + FNumero(kLitros, s.litros) + FBrancos(2) +
               FNumero(kValor, s.desconto) + FBrancos(2) + FNumero(kValor, s.valor);
    }
}

const QString kCabecalhoLitrosValores =
    QStringLiteral("DATA        PRODUTO                                     LITROS    DESCONTO  TOTAL ITEM");

// Day lines: the date before the day's first product, the others indented; a sum block per day.
Desfecho escreveDias(const db::Resultado &r, Pagina &pagina, const Cabecalho &cab, const QString &colunas,
                     int tipo, const Andamento &andamento)
{
    QString dia;
    bool aberto = false;
    SomasDia doDia, geral;
    const auto fechaDia = [&] {
        pagina.linha(regraDia(tipo));
        pagina.linha(somaDia(tipo, doDia, false));
        pagina.linha(QString());
    };
    return FPercorre(
        r, pagina, cab, {colunas, FTracos(cab.largura)}, andamento,
        [&](const db::Linha &l) {
            const QString esteDia = l.data(u"DTENCERRA").toString(kData);
            if (!aberto || esteDia != dia) {
                if (aberto)
                    fechaDia();
                pagina.escreve(esteDia + FBrancos(2), 0, false);
                dia = esteDia;
                aberto = true;
                doDia = {};
            }
            pagina.escreve(detalheDia(tipo, l), 12, true);
            doDia.soma(l);
            geral.soma(l);
        },
        [&] {
            fechaDia();
            pagina.linha(regraDia(tipo));
            pagina.linha(somaDia(tipo, geral, true));
        });
}

// FECHAMC keeps the opening day as "dd/mm/yyyy" text: compared as a date, not as a text, so that a
// period across months or years selects by the day; a text that is no date selects nothing.
const QString kDiaAbertura =
    QStringLiteral("CASE WHEN FECHAMC.DTABERTURA SIMILAR TO '[0-9]{2}/[0-9]{2}/[0-9]{4}' THEN "
                   "CAST(SUBSTRING(FECHAMC.DTABERTURA FROM 7 FOR 4) || '-' || SUBSTRING(FECHAMC.DTABERTURA "
                   "FROM 4 FOR 2) || '-' "
                   "|| SUBSTRING(FECHAMC.DTABERTURA FROM 1 FOR 2) AS DATE) END");

std::vector<std::pair<QString, db::Valor>> parametrosPeriodo(const PeriodoFiliais &f)
{
    return {{QStringLiteral("PCODEMPINI"), f.empresaIni},
            {QStringLiteral("PCODEMPFIM"), f.empresaFim},
            {QStringLiteral("PDATAINI"), f.dataIni},
            {QStringLiteral("PDATAFIM"), f.dataFim}};
}

} // namespace

Desfecho PImprimeCombustiveis(db::Conexao &conexao, const FiltrosCombustiveis &f, Pagina &pagina,
                              const Andamento &andamento)
{
    const QString dia = f.porAbertura ? kDiaAbertura : QStringLiteral("FECHAMC.DTENCERRA");
    const QString sql = QStringLiteral("SELECT ") + dia +
                        QStringLiteral(" DTENCERRA, FECHAMP.CODPROD, PRODUTO.DESCRICAO, "
                                       "SUM(FECHAMP.QUANTIDADE) QUANTIDADE, SUM(FECHAMP.VLRDESC) DESCONTO, "
                                       "SUM(FECHAMP.TOTALITEM) TOTALITEM FROM FECHAMP "
                                       "INNER JOIN FECHAMC ON FECHAMC.CODEMPRESA = FECHAMP.CODEMPRESA "
                                       "AND FECHAMC.DTENCERRA = FECHAMP.DTENCERRA "
                                       "AND FECHAMC.CODTURNO = FECHAMP.CODTURNO "
                                       "INNER JOIN PRODUTO ON (FECHAMP.CODPROD = PRODUTO.CODPROD) "
                                       "WHERE FECHAMP.CODEMPRESA BETWEEN :PCODEMPINI AND :PCODEMPFIM AND ") +
                        dia +
                        QStringLiteral(" BETWEEN :PDATAINI AND :PDATAFIM AND FECHAMP.FLAG = '*' "
                                       "GROUP BY 1, 2, 3 ORDER BY 1, 2");
    static const char *const titulos[] = {"VENDAS DE COMBUSTIVEIS POR LITROS",
                                          "VENDAS DE COMBUSTIVEIS POR VALORES",
                                          "VENDAS DE COMBUSTIVEIS POR LITROS E VALORES"};
    static const char *const colunas[] = {
        "DATA        PRODUTO                                                             LITROS",
        "DATA        PRODUTO                                               DESCONTO  TOTAL ITEM",
        "DATA        PRODUTO                                     LITROS    DESCONTO  TOTAL ITEM"};
    const int tipo = qBound(0, f.tipo, 2);
    const Cabecalho cab{86,
                        QString::fromLatin1(titulos[tipo]),
                        QStringLiteral("Periodo de ") +
                            (f.porAbertura ? QStringLiteral("Abertura") : QStringLiteral("Encerramento")) +
                            QStringLiteral("..: ") + f.textoIni + QStringLiteral(" a ") + f.textoFim,
                        {}};
    return escreveDias(consulta(conexao, sql, parametrosPeriodo(f)), pagina, cab,
                       QString::fromLatin1(colunas[tipo]), tipo, andamento);
}

Desfecho PImprimeServicos(db::Conexao &conexao, const PeriodoFiliais &f, Pagina &pagina,
                          const Andamento &andamento)
{
    const QString sql = QStringLiteral(
        "SELECT FECHAMP.DTENCERRA, FECHAMP.CODPROD, PRODUTO.DESCRICAO, SUM(FECHAMP.QUANTIDADE) QUANTIDADE, "
        "SUM(FECHAMP.VLRDESC) DESCONTO, SUM(FECHAMP.TOTALITEM) TOTALITEM FROM FECHAMP "
        "LEFT JOIN PRODUTO ON (FECHAMP.CODPROD = PRODUTO.CODPROD) "
        "WHERE FECHAMP.CODEMPRESA BETWEEN :PCODEMPINI AND :PCODEMPFIM "
        "AND FECHAMP.DTENCERRA BETWEEN :PDATAINI AND :PDATAFIM AND FECHAMP.FLAG = 'S' "
        "GROUP BY FECHAMP.DTENCERRA, FECHAMP.CODPROD, PRODUTO.DESCRICAO "
        "ORDER BY FECHAMP.DTENCERRA, FECHAMP.CODPROD");
    // The services carry their own title, not the fuel report's.
    const Cabecalho cab{86,
                        QStringLiteral("VENDAS DE SERVICOS POR QUANTIDADES E VALORES"),
                        QStringLiteral("PERIODO..: ") + f.textoIni + QStringLiteral(" A ") + f.textoFim,
                        {}};
    return escreveDias(consulta(conexao, sql, parametrosPeriodo(f)), pagina, cab, kCabecalhoLitrosValores, 2,
                       andamento);
}

QString FSqlVendasPeriodo(const FiltrosVendasPeriodo &f)
{
    QString sql;
    const bool somente = f.combustiveis && f.somenteCombustiveis;
    if (f.ecf) {
        sql = QStringLiteral("SELECT VENDPDV.CODPROD, VENDPDV.CODGRADE, VENDPDV.LITRAGEMBOMBA QUANTIDADE, "
                             "VENDPDV.VLRUNIT VLRUNIT, VENDPDV.VLRDESC VLRDESC, PRODUTO.DESCRICAO");
        if (f.analitico)
            sql += QStringLiteral(", ENCERRA.DT_MOVIMENTO DATAMOV, ENCERRA.CODCLIENTE, CLIENTE.NOME");
        // A coupon or an item without a cancel mark is a sale.
        sql += QStringLiteral(" FROM ENCERRA INNER JOIN VENDPDV ON (VENDPDV.CODEMPRESA = ENCERRA.CODEMPRESA) "
                              "AND (VENDPDV.PDV = ENCERRA.PDV) AND (VENDPDV.CUPOM = ENCERRA.CUPOM) "
                              "AND (COALESCE(VENDPDV.CANCELADO, 'N') <> 'S') "
                              "INNER JOIN PRODUTO ON (VENDPDV.CODPROD = PRODUTO.CODPROD)");
        if (f.analitico)
            sql += QStringLiteral(" INNER JOIN CLIENTE ON (ENCERRA.CODCLIENTE = CLIENTE.CODCLIENTE)");
        sql += QStringLiteral(
            " WHERE ENCERRA.DT_MOVIMENTO BETWEEN :PDATAINI AND :PDATAFIM "
            "AND ENCERRA.CODEMPRESA = :PCODEMPRESA AND COALESCE(ENCERRA.CANCELADO, 'N') <> 'S'");
        if (!f.codTurno.isEmpty())
            sql += QStringLiteral(" AND ENCERRA.CODTURNO = :PCODTURNO");
    } else {
        sql = QStringLiteral("SELECT PEDIDOI.CODPROD, PEDIDOI.CODGRADE, PEDIDOI.QUANTIDADE QUANTIDADE, "
                             "PEDIDOI.PRECOUNIT VLRUNIT, (PEDIDOI.QUANTIDADE * PEDIDOI.DESCONTOVLR) VLRDESC, "
                             "PRODUTO.DESCRICAO");
        if (f.analitico)
            sql += QStringLiteral(", PEDIDOC.DATAPEDIDO DATAMOV, PEDIDOC.CODCLIENTE, CLIENTE.NOME");
        sql += QStringLiteral(
            " FROM PEDIDOC INNER JOIN PEDIDOI ON (PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA) "
            "AND (PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO) AND (PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO) "
            "INNER JOIN PRODUTO ON (PEDIDOI.CODPROD = PRODUTO.CODPROD)");
        if (f.analitico)
            sql += QStringLiteral(" INNER JOIN CLIENTE ON (PEDIDOC.CODCLIENTE = CLIENTE.CODCLIENTE)");
        sql += QStringLiteral(" WHERE PEDIDOC.CODEMPRESA = :PCODEMPRESA "
                              "AND PEDIDOC.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM");
        if (!f.codTurno.isEmpty())
            sql += QStringLiteral(" AND PEDIDOC.TURNO = :PCODTURNO");
    }
    if (somente)
        sql += QStringLiteral(" AND PRODUTO.CODGRUPO = :PCODGRUPO");
    else if (!f.combustiveis)
        sql += QStringLiteral(" AND PRODUTO.CODGRUPO <> :PCODGRUPO");
    const QString t = f.ecf ? QStringLiteral("VENDPDV") : QStringLiteral("PEDIDOI");
    if (f.analitico)
        sql += (f.ecf ? QStringLiteral(" ORDER BY ENCERRA.DT_MOVIMENTO, ENCERRA.CODCLIENTE, ")
                      : QStringLiteral(" ORDER BY PEDIDOC.DATAPEDIDO, PEDIDOC.CODCLIENTE, ")) +
               t + QStringLiteral(".CODPROD, ") + t + QStringLiteral(".CODGRADE");
    else
        sql += f.ecf ? QStringLiteral(" ORDER BY VENDPDV.CODPROD, VENDPDV.VLRUNIT")
                     : QStringLiteral(" ORDER BY PEDIDOI.CODPROD");
    return sql;
}

namespace {

struct Somas
{
    Decimal quantidade, desconto, valor;
};

Desfecho sintetico(const db::Resultado &r, Pagina &pagina, const Cabecalho &cab, const Andamento &andamento)
{
    struct LinhaProduto
    {
        QString codigo, descricao;
        Decimal unitario;
        Somas s;
    };
    std::optional<LinhaProduto> atual;
    Somas geral;
    // A line whose quantity is not above zero is left out with its amounts, wherever it falls.
    const auto fecha = [&] {
        if (!atual || atual->s.quantidade <= Decimal())
            return;
        const Decimal valor = shell::FArredondaValor(2, atual->s.valor);
        geral.valor += valor;
        geral.desconto += atual->s.desconto;
        geral.quantidade += atual->s.quantidade;
        pagina.linha(atual->codigo + QLatin1Char(' ') + FTexto(atual->descricao, 30) + QLatin1Char(' ') +
                     FNumero(QStringLiteral("######0.000"), atual->s.quantidade) + FBrancos(2) +
                     FNumero(QStringLiteral("####0.000"), atual->unitario) + FBrancos(2) +
                     FNumero(QStringLiteral("#######0.00"), atual->s.desconto) + FBrancos(2) +
                     FNumero(QStringLiteral("#######0.00"), valor));
    };
    return FPercorre(
        r, pagina, cab,
        {QStringLiteral(
             "PRODUTO                                QUANTIDADE VLR.UNIT.        DESCONTO   TOTAL ITEM"),
         FTracos(88, QLatin1Char('='))},
        andamento,
        [&](const db::Linha &l) {
            const QString codigo = l.texto(u"CODPROD");
            const Decimal unitario = l.decimal(u"VLRUNIT");
            if (!atual || atual->codigo != codigo || atual->unitario != unitario) {
                fecha();
                atual = LinhaProduto{codigo, l.texto(u"DESCRICAO"), unitario, {}};
            }
            const Decimal q = l.decimal(u"QUANTIDADE"), d = l.decimal(u"VLRDESC");
            atual->s.quantidade += q;
            atual->s.desconto += d;
            atual->s.valor += unitario * q - d;
        },
        [&] {
            fecha();
            pagina.linha(FTracos(88, QLatin1Char('=')));
            pagina.linha(QStringLiteral("TOTAL GERAL.........................: ") +
                         FNumero(QStringLiteral("######0.000"), geral.quantidade) + FBrancos(15) +
                         FNumero(QStringLiteral("######0.000"), geral.desconto) + FBrancos(2) +
                         FNumero(QStringLiteral("#######0.00"), geral.valor));
        });
}

Desfecho analitico(db::Conexao &cx, const db::Resultado &r, const FiltrosVendasPeriodo &f, Pagina &pagina,
                   const Cabecalho &cab, const Andamento &andamento)
{
    const QString m3 = QStringLiteral("######0.000"), m2 = QStringLiteral("#######0.00");
    QString ultimoDia;
    std::optional<QString> ultimoCliente; // none: a client break follows
    bool primeira = true, algumDia = false;
    Somas doCliente, geral;
    const auto somas = [&](const QString &rotulo, const Somas &s) {
        pagina.escreve(rotulo + FNumero(m3, s.quantidade) + FBrancos(15) + FNumero(m2, s.desconto) +
                           FBrancos(2) + FNumero(m2, s.valor),
                       54, true);
    };
    const QString regra = FBrancos(54) + FTracos(106, QLatin1Char('='));
    const auto fechaCliente = [&] {
        pagina.linha(regra);
        somas(QStringLiteral("TOTAL DO CLIENTE......................................: "), doCliente);
        pagina.linha(QString());
    };
    return FPercorre(
        r, pagina, cab,
        {QStringLiteral(
             "DATA         CLIENTE                                  PRODUTO                           GRADE  "
             "                QUANTIDADE   VLR. UNIT.     DESCONTO   TOTAL ITEM"),
         FTracos(160)},
        andamento,
        [&](const db::Linha &l) {
            const QString codGrade = l.texto(u"CODGRADE");
            QString grade;
            if (codGrade == QLatin1String("0000")) {
                grade = QStringLiteral("GRADE PADRAO");
            } else {
                const db::Resultado g =
                    cx.consultar(QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :PCODGRADE"),
                                 {{QStringLiteral("PCODGRADE"), codGrade}});
                grade = codGrade.left(24) + QLatin1Char(' ') +
                        (g.vazio() ? QString() : g.primeira().texto(u"DESCRICAO"));
            }
            const QString dia = l.data(u"DATAMOV").toString(kData);
            if (dia != ultimoDia) {
                if (!algumDia) {
                    pagina.escreve(dia, 0, false);
                    ultimoDia = dia;
                    algumDia = true;
                }
                ultimoCliente.reset();
            }
            const QString cliente = l.texto(u"CODCLIENTE");
            if (cliente != ultimoCliente) {
                if (!primeira) {
                    fechaCliente();
                    if (dia != ultimoDia) {
                        pagina.escreve(dia, 0, false);
                        ultimoDia = dia;
                    }
                }
                ultimoCliente = cliente;
                const QString nome = cliente == QLatin1String("99999999") ? QStringLiteral("CLIENTE AVULSO")
                                                                          : l.texto(u"NOME");
                pagina.escreve(cliente + QLatin1Char(' ') + nome, 13, false);
                doCliente = {};
            }
            const Decimal q = l.decimal(u"QUANTIDADE"), u = l.decimal(u"VLRUNIT"), d = l.decimal(u"VLRDESC");
            const Decimal valor = shell::FArredondaCentavos(f.arredondamento, q * u - d);
            pagina.escreve(l.texto(u"CODPROD") + QLatin1Char(' ') +
                               FTexto(l.texto(u"DESCRICAO").left(25), 27) + FTexto(grade.left(20), 22) +
                               FNumero(m3, q) + FBrancos(2) + FNumero(m3, u) + FBrancos(2) + FNumero(m2, d) +
                               FBrancos(2) + FNumero(m2, valor),
                           54, true);
            for (Somas *s : {&doCliente, &geral}) {
                s->quantidade += q;
                s->desconto += d;
                s->valor += valor;
            }
            primeira = false;
        },
        [&] {
            fechaCliente();
            pagina.linha(regra);
            somas(QStringLiteral("TOTAL GERAL...........................................: "), geral);
        });
}

} // namespace

Desfecho PImprimeVendasPeriodo(db::Conexao &conexao, const FiltrosVendasPeriodo &f, Pagina &pagina,
                               const Andamento &andamento)
{
    std::vector<std::pair<QString, db::Valor>> p = {{QStringLiteral("PCODEMPRESA"), f.empresaIni},
                                                    {QStringLiteral("PDATAINI"), f.dataIni},
                                                    {QStringLiteral("PDATAFIM"), f.dataFim},
                                                    {QStringLiteral("PCODTURNO"), f.codTurno},
                                                    {QStringLiteral("PCODGRUPO"), f.grupoCombustivel}};
    const db::Resultado r = consulta(conexao, FSqlVendasPeriodo(f), p);
    Cabecalho cab;
    cab.largura = f.analitico ? 160 : 88;
    cab.titulo1 = f.analitico ? QStringLiteral("VENDAS POR PERIODO / TURNO - ANALITICO")
                              : QStringLiteral("VENDAS POR PERIODO / TURNO - SINTETICO");
    cab.titulo2 = (f.analitico ? QStringLiteral("PERIODO..: ") : QStringLiteral("PERIODO: ")) + f.textoIni +
                  QStringLiteral(" A ") + f.textoFim;
    cab.titulo3 = f.codTurno.isEmpty()
                      ? QStringLiteral("TODOS OS TURNOS")
                      : QStringLiteral("TURNO: ") + f.codTurno + QLatin1Char('-') + f.descricaoTurno;
    return f.analitico ? analitico(conexao, r, f, pagina, cab, andamento)
                       : sintetico(r, pagina, cab, andamento);
}

Desfecho PImprimeMovimentoTurnos(db::Conexao &conexao, const FiltrosMovimentoTurnos &f, Pagina &pagina,
                                 const Andamento &andamento)
{
    QString sql = QStringLiteral("SELECT MVTURNO.*, TURNOS.DESCRICAO, VENDEND.NOME FROM MVTURNO "
                                 "LEFT JOIN TURNOS ON (MVTURNO.CODTURNO = TURNOS.CODTURNO) "
                                 "LEFT JOIN VENDEND ON (MVTURNO.CODVENDEDOR = VENDEND.CODVENDEDOR) "
                                 "WHERE (MVTURNO.CODEMPRESA = :PCODEMPRESA) "
                                 "AND (MVTURNO.DTMOVIMENTO BETWEEN :PDATAINI AND :PDATAFIM)");
    if (!f.codTurno.isEmpty())
        sql += QStringLiteral(" AND (MVTURNO.CODTURNO = :PCODTURNO)");
    if (!f.encerrados)
        sql += QStringLiteral(" AND ((MVTURNO.STATUS = 'N') OR (MVTURNO.STATUS IS NULL))");
    sql += QStringLiteral(
        " ORDER BY MVTURNO.CODEMPRESA, MVTURNO.DTMOVIMENTO, MVTURNO.HRABERTURA, MVTURNO.NUMORD, "
        "MVTURNO.CODVENDEDOR");
    const db::Resultado r = consulta(conexao, sql,
                                     {{QStringLiteral("PCODEMPRESA"), f.empresaIni},
                                      {QStringLiteral("PDATAINI"), f.dataIni},
                                      {QStringLiteral("PDATAFIM"), f.dataFim},
                                      {QStringLiteral("PCODTURNO"), f.codTurno}});
    if (r.vazio())
        return Desfecho::SemDados;
    const Cabecalho cab{86,
                        QStringLiteral("MOVIMENTO DE TURNOS"),
                        QStringLiteral("PERIODO..: ") + f.textoIni + QStringLiteral(" A ") + f.textoFim,
                        {}};
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;
    pagina.linha(QStringLiteral(
        "DATA INI.   DATA FIN.   HORA INI.  HORA FIN.  TURNO                  DATA ENCERRAMENTO"));
    pagina.linha(FTracos(86, QLatin1Char('=')));
    const QString hora = QStringLiteral("hh:mm:ss");
    // One opening at a time: its rows are consecutive and share NUMORD.
    for (int i = 0; i < r.quantidade();) {
        if (andamento.passo)
            andamento.passo();
        if (andamento.parar && andamento.parar())
            return Desfecho::Interrompido;
        const db::Linha &a = r[i];
        pagina.linha(
            a.data(u"DTMOVIMENTO").toString(kData) + FBrancos(2) + a.data(u"DTTERMINO").toString(kData) +
            FBrancos(2) + a.hora(u"HRABERTURA").toString(hora) + FBrancos(3) +
            a.hora(u"HRTERMINO").toString(hora) + FBrancos(3) + FTexto(a.texto(u"DESCRICAO").left(20), 20) +
            FBrancos(3) + a.data(u"DTFECHAMENTO").toString(kData));
        pagina.linha(FTracos(86));
        pagina.linha(QStringLiteral("FRENTISTAS"));
        pagina.linha(FTracos(36, QLatin1Char('=')));
        const QString numOrd = a.texto(u"NUMORD");
        for (; i < r.quantidade() && r[i].texto(u"NUMORD") == numOrd; ++i)
            pagina.linha(r[i].texto(u"CODVENDEDOR") + FBrancos(2) + r[i].texto(u"NOME"));
        pagina.linha(QString());
        pagina.linha(QString());
    }
    pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
