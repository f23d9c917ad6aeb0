#include "pdv/relatorios/LiquidacoesTotaisDia.h"

#include <set>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QString kValor = QStringLiteral("###,##0.00");

// Not reversed, in the period, full or partial payments.
TrechoSql movimentosDoPeriodo(const ContextoTotaisDia &c, const QString &tabela = S("MV"))
{
    TrechoSql t;
    t.sql = S(" (") + tabela + S(".ESTORNADO = 'N') AND (") + tabela +
            S(".DT_MOVIMENTO BETWEEN :PDATAINI AND :PDATAFIM) AND (") + tabela +
            S(".TIPOMOV IN ('04', '05'))");
    t.parametros = {{S("PDATAINI"), c.filtros.ini()}, {S("PDATAFIM"), c.filtros.fim()}};
    return t;
}

// The grouped settlements' order numbers of the period (of one client when given), whatever the
// payment form, user or card: a sub-select for the headers' IN.
TrechoSql ordensAgrupadas(const ContextoTotaisDia &c, const shell::Sessao &sessao, const QString &cliente)
{
    TrechoSql t;
    t.sql = S("SELECT DISTINCT MOVIREC.ORDEMLIQRECEBER FROM MOVIREC WHERE");
    t += movimentosDoPeriodo(c, S("MOVIREC"));
    t += S(" AND (MOVIREC.ORDEMLIQRECEBER IS NOT NULL) AND (MOVIREC.ORDEMLIQRECEBER <> 0) AND ");
    if (c.parametros.usaFiliaisLiqCheque)
        t += S("((MOVIREC.CODEMPRESAMOV IS NOT NULL AND MOVIREC.CODEMPRESAMOV = :PCODEMPRESAORD) OR "
               "(MOVIREC.CODEMPRESAMOV IS NULL AND MOVIREC.CODEMPRESA = :PCODEMPRESAORD))");
    else
        t += S("(MOVIREC.CODEMPRESA = :PCODEMPRESAORD)");
    t.parametros.emplace_back(S("PCODEMPRESAORD"), sessao.CodEmpresaAtual);
    if (!cliente.isNull()) {
        t += S(" AND (MOVIREC.CODCLIENTE = :PCODCLIENTEORD)");
        t.parametros.emplace_back(S("PCODCLIENTEORD"), cliente);
    }
    return t;
}

// The amounts by kind of those grouped settlements, from their headers of this branch.
db::Linha cabecalhosAgrupadas(db::Conexao &conexao, const ContextoTotaisDia &c, const shell::Sessao &sessao,
                              const QString &cliente = QString())
{
    TrechoSql t;
    t.sql = S(
        "SELECT SUM(LC.VALORDINHEIRO) AS VLRDINHEIRO, SUM(LC.VALORCONVENIO) AS VLRCONVENIO, "
        "SUM(LC.VALORCHEQUE) AS VLRCHEQUE, SUM(LC.VALORCREDGERADO) AS VLRCREDGR, SUM(LC.VALORCREDAPROVT) AS "
        "VLRCREDAP, SUM(LC.VALORTROCO) AS VLRTROCO FROM LIQRECEBERCHEQUEPRECABEC LC WHERE (LC.CODEMPRESA = "
        ":PCODEMPRESACAB) AND LC.ORDEMLIQRECEBER IN (");
    t.parametros.emplace_back(S("PCODEMPRESACAB"), sessao.CodEmpresaAtual);
    t += ordensAgrupadas(c, sessao, cliente);
    t += S(")");
    return rodaSql(conexao, t.sql, t.parametros).primeira();
}

// The single (agrupadas false) or grouped settlements by payment form.
db::Resultado liqFormas(db::Conexao &conexao, const ContextoTotaisDia &c, const shell::Sessao &sessao,
                        bool agrupadas)
{
    TrechoSql t;
    t.sql =
        S("SELECT MV.CODFORMAPGTO, FP.DESCFORMA, SUM(MV.VALORMOV) AS VALORTOTAL FROM MOVIREC MV LEFT JOIN "
          "FORPGTO FP ON (FP.CODFORMA = MV.CODFORMAPGTO) WHERE");
    t += FCondicaoEmpresaLiquidacao(c, sessao);
    t += agrupadas ? S(" (MV.ORDEMLIQRECEBER > 0) AND")
                   : S(" ((MV.ORDEMLIQRECEBER = 0) OR (MV.ORDEMLIQRECEBER IS NULL)) AND");
    t += movimentosDoPeriodo(c);
    t += FCondicoesLiquidacao(c);
    t += S(" GROUP BY MV.CODFORMAPGTO, FP.DESCFORMA");
    return rodaSql(conexao, t.sql, t.parametros);
}

void cabecalho(impressao::TPrintFast &pf, const QString &titulo, const QString &colunas)
{
    pf.HeaderData.Title1 = titulo;
    pf.HeaderData.ColHeader1 = colunas + S(",0"); // at column 0
    pf.HeaderData.ColHeader2.clear();
    pf.HeaderData.ColHeader3.clear();
}

void listaLiquidacoes(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &c,
                      impressao::TPrintFast &pf)
{
    TrechoSql t;
    t.sql =
        S("SELECT MV.CODEMPRESA, MV.TIPODOCTO, MV.CODDOCTO, MV.CODCLIENTE, MV.TIPOMOV, MV.VALORMOV AS "
          "VALORDOCTO, DR.VALORDOCTO AS VALORDOCUREC, MV.JUROSMULTA, MV.VALORDESC, DR.DT_EMISSAO, "
          "MV.DT_MOVIMENTO, CL.NOME FROM MOVIREC MV INNER JOIN DOCUREC DR ON (DR.CODCLIENTE = MV.CODCLIENTE) "
          "AND (DR.CODEMPRESA = MV.CODEMPRESA) AND (DR.TIPODOCTO = MV.TIPODOCTO) AND (DR.CODDOCTO = "
          "MV.CODDOCTO) INNER JOIN CLIENTE CL ON (CL.CODCLIENTE = MV.CODCLIENTE) WHERE");
    t += movimentosDoPeriodo(c);
    if (c.parametros.usaFiliaisLiqCheque) {
        // A grouped settlement belongs to the branch that took it, the others to the title's.
        t += S(
            " AND (((MV.CODFORMAPGTO = 'VC') AND (MV.CODEMPRESAMOV = :PCODEMPRESA)) OR ((MV.CODFORMAPGTO <> "
            "'VC') AND (MV.CODEMPRESA = :PCODEMPRESA)))");
        t.parametros.emplace_back(S("PCODEMPRESA"), sessao.CodEmpresaAtual);
    } else {
        t += S(" AND (MV.CODEMPRESA = :PCODEMPRESA)");
        t.parametros.emplace_back(S("PCODEMPRESA"), sessao.CodEmpresaAtual);
    }
    t += FCondicoesLiquidacao(c);
    const db::Resultado r = rodaSql(conexao, t.sql, t.parametros);

    pf.PageHeader = false;
    pf.PNovaPagina();
    pf.PageWidth = 159;
    pf.PageHeader = true;
    pf.HeaderData.Title2 = S("Período: ") + c.filtros.dataIni + S(" a ") + c.filtros.dataFim;
    pf.HeaderData.Left2 = sessao.NomeFilialAtual;
    pf.HeaderData.Left3 = sessao.TituloSistema;
    pf.HeaderData.Left4.clear();
    cabecalho(
        pf, S("LIQUIDACOES"),
        S("Cod. Docto     Cod. Emp      Valor R$    Juros R$     Desconto R$           Data Mov.     Cod. "
          "Cliente.    Nome"));
    if (c.acompanhamento.iniciaProgresso)
        c.acompanhamento.iniciaProgresso(S("Liquidações:"), r.quantidade());
    if (c.acompanhamento.processaEventos)
        c.acompanhamento.processaEventos();
    Decimal geral, doDia;
    std::set<QString> titulosDoDia;
    int n = 0;
    for (const db::Linha &l : r) {
        if (c.acompanhamento.avancaProgresso)
            c.acompanhamento.avancaProgresso(++n);
        const Decimal valor = l.decimal(u"VALORDOCTO"), juros = l.decimal(u"JUROSMULTA"),
                      desconto = l.decimal(u"VALORDESC");
        pf.PEscreve(l.texto(u"CODDOCTO").trimmed(), 0, false);
        pf.PEscreve(l.texto(u"CODEMPRESA").trimmed(), 18, false);
        PEscreveValor(pf, kValor, valor - juros + desconto, 27, false);
        PEscreveValor(pf, kValor, juros, 39, false);
        PEscreveValor(pf, kValor, desconto, 55, false);
        pf.PEscreve(l.data(u"DT_MOVIMENTO").toString(S("dd/MM/yyyy")), 75, false);
        pf.PEscreve(l.texto(u"CODCLIENTE").trimmed(), 90, false);
        const bool mesmoDia = l.data(u"DT_MOVIMENTO") == l.data(u"DT_EMISSAO");
        pf.PEscreve(l.texto(u"NOME").trimmed(), 107, !mesmoDia);
        if (mesmoDia)
            pf.PEscreve(S("(*)"), 150, true);
        geral += valor;
        // A title settled on its issue day counts once in the day's settlements, by its first one.
        const QString titulo = l.texto(u"CODEMPRESA").trimmed() + u';' + l.texto(u"TIPODOCTO").trimmed() +
                               u';' + l.texto(u"CODDOCTO").trimmed();
        if (mesmoDia && titulosDoDia.insert(titulo).second)
            doDia += valor;
    }
    pf.PEscreve(QString(pf.PageWidth, u'-'), 0, true);
    pf.PEscreve(S("TOTAL GERAL -->"), 0, false);
    PEscreveValor(pf, kValor, geral, 15, false);
    pf.PEscreve(S("--->> Dinheiro + Liquidacoes - Troco...:"), 30, false);
    PEscreveValor(pf, kValor, c.totais.dinheiro - c.totais.troco + geral, 70, true);
    pf.PEscreve(S("LIQ. DIA -------->"), 0, false);
    PEscreveValor(pf, kValor, doDia, 20, true);
    pf.PEscreve(S("LIQ. ANT. ------->"), 0, false);
    PEscreveValor(pf, kValor, geral - doDia, 20, true);
}

void porFormas(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &c,
               impressao::TPrintFast &pf)
{
    const db::Resultado r = liqFormas(conexao, c, sessao, false);
    cabecalho(
        pf, S("LIQUIDACOES (POR FORMAS DE PAGAMENTO)"),
        S("Forma                                Total      Cheque    Dinheiro      Cartao  Crd. Aprv.   Crd. "
          "Ger."));
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("POR FORMAS DE PAGAMENTO"), 0, true);
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(
        S("Forma                                Total      Cheque    Dinheiro      Cartao  Crd. Aprv.   Crd. "
          "Ger.      Troco"),
        0, true);
    for (const db::Linha &l : r) {
        pf.PEscreve(l.texto(u"CODFORMAPGTO").trimmed() + u' ' + l.texto(u"DESCFORMA").trimmed(), 0, false);
        PEscreveValor(pf, kValor, l.decimal(u"VALORTOTAL"), 32, true);
    }
}

void agrupadas(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &c,
               impressao::TPrintFast &pf)
{
    Decimal total;
    for (const db::Linha &l : liqFormas(conexao, c, sessao, true))
        total += l.decimal(u"VALORTOTAL");
    // Without any grouped settlement the line still prints, with nothing in it.
    const db::Linha cab = cabecalhosAgrupadas(conexao, c, sessao);
    pf.PEscreve(S("VC LIQUIDACAO AGRUPADA"), 0, false);
    PEscreveValor(pf, kValor, total, 32, false);
    PEscreveValor(pf, kValor, cab.decimal(u"VLRCHEQUE"), 44, false);
    PEscreveValor(pf, kValor, cab.decimal(u"VLRDINHEIRO"), 56, false);
    PEscreveValor(pf, kValor, cab.decimal(u"VLRCONVENIO"), 68, false);
    PEscreveValor(pf, kValor, cab.decimal(u"VLRCREDAP"), 80, false);
    PEscreveValor(pf, kValor, cab.decimal(u"VLRCREDGR"), 92, false);
    PEscreveValor(pf, kValor, cab.decimal(u"VLRTROCO"), 103, true);
}

// The discount's share of the base, "##0.00".
QString percentual(const Decimal &desconto, const Decimal &base)
{
    return FValorMascara(S("##0.00"), base == Decimal() ? Decimal() : desconto * Decimal(100) / base);
}

void porCliente(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &c,
                impressao::TPrintFast &pf)
{
    TrechoSql t;
    t.sql = S(
        "SELECT MV.CODCLIENTE, CL.NOME, SUM(MV.VALORMOV) AS VALORTOTAL, SUM(MV.VALORDESC) AS DESCONTOTOTAL, "
        "SUM(MV.JUROSMULTA) AS JUROSTOTAL FROM MOVIREC MV LEFT JOIN CLIENTE CL ON (CL.CODCLIENTE = "
        "MV.CODCLIENTE) WHERE");
    t += FCondicaoEmpresaLiquidacao(c, sessao);
    t += movimentosDoPeriodo(c);
    t += FCondicoesLiquidacao(c);
    t += S(" GROUP BY MV.CODCLIENTE, CL.NOME");
    const db::Resultado r = rodaSql(conexao, t.sql, t.parametros);
    cabecalho(pf, S("LIQUIDACOES (POR CLIENTE)"),
              S("Cliente                                       Total    (+)Juros        (-)Desconto   "
                "(-)Cred. Apvt "
                " (+)Cred. Ger    (=)Total     Cheque    Dinheiro     Cartao"));
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("POR CLIENTE"), 0, true);
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("Cliente                                 Total   (+)Juros          (-)Desconto (-)Cred. "
                  "Apvt (+)Cred. "
                  "Ger   (+)Troco   (=)Total     Cheque   Dinheiro     Cartao"),
                0, true);
    if (c.acompanhamento.iniciaProgresso)
        c.acompanhamento.iniciaProgresso(S("Liquidações:"), r.quantidade());
    struct Somas
    {
        Decimal base, juros, desconto, credAp, credGr, troco, total, cheque, dinheiro, convenio;
    } s;
    int n = 0;
    for (const db::Linha &l : r) {
        if (c.acompanhamento.avancaProgresso)
            c.acompanhamento.avancaProgresso(++n);
        const QString cliente = l.texto(u"CODCLIENTE");
        const db::Linha cab = cabecalhosAgrupadas(conexao, c, sessao, cliente);
        const Decimal valor = l.decimal(u"VALORTOTAL"), desconto = l.decimal(u"DESCONTOTOTAL"),
                      juros = l.decimal(u"JUROSTOTAL");
        const Decimal base = valor + desconto - juros;
        const Decimal credAp = cab.decimal(u"VLRCREDAP"), credGr = cab.decimal(u"VLRCREDGR"),
                      troco = cab.decimal(u"VLRTROCO");
        const Decimal total = valor - credAp + credGr + troco;
        // Nothing settled: all of it was discount.
        const QString perc = valor == Decimal()      ? FValorMascara(S("##0.00"), Decimal(100))
                             : desconto == Decimal() ? FValorMascara(S("##0.00"), Decimal())
                                                     : percentual(desconto, base);
        pf.PEscreve(cliente.trimmed(), 0, false);
        pf.PEscreve(l.texto(u"NOME").trimmed().left(25), 10, false);
        PEscreveValor(pf, kValor, base, 35, false);
        PEscreveValor(pf, kValor, juros, 46, false);
        pf.PEscreve(FValorMascara(kValor, desconto) + S(" - ") + perc + u'%', 57, false);
        PEscreveValor(pf, kValor, credAp, 81, false);
        PEscreveValor(pf, kValor, credGr, 94, false);
        PEscreveValor(pf, kValor, troco, 105, false);
        PEscreveValor(pf, kValor, total, 116, false);
        PEscreveValor(pf, kValor, cab.decimal(u"VLRCHEQUE"), 127, false);
        PEscreveValor(pf, kValor, cab.decimal(u"VLRDINHEIRO"), 138, false);
        PEscreveValor(pf, kValor, cab.decimal(u"VLRCONVENIO"), 149, true);
        s.base += base;
        s.juros += juros;
        s.desconto += desconto;
        s.credAp += credAp;
        s.credGr += credGr;
        s.troco += troco;
        s.total += total;
        s.cheque += cab.decimal(u"VLRCHEQUE");
        s.dinheiro += cab.decimal(u"VLRDINHEIRO");
        s.convenio += cab.decimal(u"VLRCONVENIO");
    }
    pf.PEscreve(QString(pf.PageWidth, u'-'), 0, true);
    PEscreveValor(pf, kValor, s.base, 35, false);
    PEscreveValor(pf, kValor, s.juros, 46, false);
    pf.PEscreve(FValorMascara(kValor, s.desconto) + S(" - ") +
                    percentual(s.desconto, s.base == Decimal() ? Decimal(1) : s.base) + u'%',
                57, false);
    PEscreveValor(pf, kValor, s.credAp, 81, false);
    PEscreveValor(pf, kValor, s.credGr, 94, false);
    PEscreveValor(pf, kValor, s.troco, 105, false);
    PEscreveValor(pf, kValor, s.total, 116, false);
    PEscreveValor(pf, kValor, s.cheque, 127, false);
    PEscreveValor(pf, kValor, s.dinheiro, 138, false);
    PEscreveValor(pf, kValor, s.convenio, 149, true);
}

} // namespace

void PImprimeLiquidacoes(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                         impressao::TPrintFast &pf)
{
    listaLiquidacoes(conexao, sessao, contexto, pf);
    porFormas(conexao, sessao, contexto, pf);
    agrupadas(conexao, sessao, contexto, pf);
    porCliente(conexao, sessao, contexto, pf);
}

} // namespace pdv
