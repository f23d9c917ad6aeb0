#include "CaixaCentralizado.h"
#include "GravaEmTransacao.h"

#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace posto {

namespace {

const char *const kColunasValores[] = {"VLRDINHABERT", "VLRCHEQABERT", "VLRDEPCREDITO", "VLRDEPDEBITO",
                                       "VLRDINHFECH",  "VLRCHEQFECH",  "VLRVALFRETES"};

std::array<Decimal *, 7> campos(ValoresDiaCaixa &v)
{
    return {&v.dinhAbert, &v.cheqAbert, &v.depCredito, &v.depDebito, &v.dinhFech, &v.cheqFech, &v.valFretes};
}

QString valor(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("######0.00"), v);
}

QString linhaValor(const char *rotulo, const Decimal &v, const char *sinal = "")
{
    return QString::fromUtf8(rotulo) + valor(v) + QString::fromUtf8(sinal);
}

QString titulo(const char *texto)
{
    return QString::fromUtf8(texto).leftJustified(53);
}

const QString kRegraTotal = QStringLiteral("    ") + QString(49, u'=');
const QString kEmBranco = QString(53, u' ');

} // namespace

QStringList FConteudosDaFuncao(int funcao)
{
    switch (funcao) {
    case FuncaoRecebimentos:
        return {QStringLiteral("( Nenhum )"),
                QStringLiteral("Vendas a Vista na Pista"),
                QStringLiteral("Notas em Carteira"),
                QStringLiteral("Contas a Receber"),
                QStringLiteral("Serviços Diversos"),
                QStringLiteral("Fechamento do Turno"),
                QStringLiteral("Representação de Cheques")};
    case FuncaoPagamentos:
        return {QStringLiteral("( Nenhum )"), QStringLiteral("Notas Diversas"),
                QStringLiteral("Vales Autorizados"), QStringLiteral("Valor Depositado")};
    default:
        return {QStringLiteral("( Nenhum )")};
    }
}

QString ContaCaixa::texto() const
{
    return conta.left(2) + u'.' + conta.mid(2, 2) + u'.' + conta.mid(4, 3) + QStringLiteral(" - ") +
           descricao;
}

std::vector<AtribuicaoConta> FAtribuicoesCaixa(db::Conexao &conexao, const QString &empresa)
{
    std::vector<AtribuicaoConta> l;
    for (const db::Linha &r :
         conexao.consultar(QStringLiteral("SELECT CODFUNC, CODCONTEUDO, CONTACX FROM CXCENTRALIZADO WHERE "
                                          "CODEMPRESA = :PCODEMPRESA ORDER BY CODFUNC, CODCONTEUDO, CONTACX"),
                           {{QStringLiteral("PCODEMPRESA"), empresa}}))
        l.push_back(
            {int(r.inteiro(u"CODFUNC")), int(r.inteiro(u"CODCONTEUDO")), r.texto(u"CONTACX").trimmed()});
    return l;
}

std::vector<ContaCaixa> FContasLancaveis(db::Conexao &conexao)
{
    std::vector<ContaCaixa> l;
    for (const db::Linha &r : conexao.consultar(
             QStringLiteral("SELECT PCONTAS.CONTACX, PCONTAS.DESCRICAO FROM PCONTAS ORDER BY CONTACX"))) {
        const QString conta = r.texto(u"CONTACX").trimmed();
        if (conta.size() == 7)
            l.push_back({conta, r.texto(u"DESCRICAO").trimmed()});
    }
    return l;
}

std::optional<ValoresDiaCaixa> FLeValoresDia(db::Conexao &conexao, const QString &empresa, const QDate &dia)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT * FROM MVCXCENTRALIZADO WHERE CODEMPRESA = :PCODEMPRESA AND DATAMOV = :PDATAMOV"),
        {{QStringLiteral("PCODEMPRESA"), empresa}, {QStringLiteral("PDATAMOV"), dia}});
    if (r.vazio())
        return std::nullopt;
    ValoresDiaCaixa v;
    const auto c = campos(v);
    for (std::size_t i = 0; i < c.size(); ++i)
        *c[i] = r.primeira().decimal(QString::fromLatin1(kColunasValores[i]));
    return v;
}

Decimal FPegaVlrConteudo(db::Conexao &conexao, const QString &empresa, const QDate &dia, int funcao,
                         int conteudo)
{
    // Receipts are money in ("C"), payments money out ("D"); the other mark is a reversal.
    const QString entra = funcao == FuncaoPagamentos ? QStringLiteral("D") : QStringLiteral("C");
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT SUM(CASE WHEN MOVIMEN.DC = :PDC THEN MOVIMEN.VALORMOV ELSE -MOVIMEN.VALORMOV END) AS "
            "VALORTOTAL "
            "FROM MOVIMEN JOIN CXCENTRALIZADO ON (CXCENTRALIZADO.CODEMPRESA = MOVIMEN.CODEMPRESA AND "
            "CXCENTRALIZADO.CONTACX = MOVIMEN.CONTACX) WHERE MOVIMEN.CODEMPRESA = :PCODEMPRESA AND "
            "MOVIMEN.DT_MOVIMENTO = :PDATAMOV AND CXCENTRALIZADO.CODFUNC = :PCODFUNC AND "
            "CXCENTRALIZADO.CODCONTEUDO = :PCODCONTEUDO"),
        {{QStringLiteral("PDC"), entra},
         {QStringLiteral("PCODEMPRESA"), empresa},
         {QStringLiteral("PDATAMOV"), dia},
         {QStringLiteral("PCODFUNC"), std::int64_t(funcao)},
         {QStringLiteral("PCODCONTEUDO"), std::int64_t(conteudo)}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"VALORTOTAL");
}

QStringList FMontaCaixaCentralizado(db::Conexao &conexao, const QString &empresa, const QDate &dia)
{
    const std::optional<ValoresDiaCaixa> v = FLeValoresDia(conexao, empresa, dia);
    if (!v)
        return {};
    const auto soma = [&](int f, int c) { return FPegaVlrConteudo(conexao, empresa, dia, f, c); };
    QStringList l;
    l << QStringLiteral("CAIXA CENTRALIZADO                   DATA: ") +
             dia.toString(QStringLiteral("dd/MM/yyyy"))
      << QString(53, u'=') << kEmBranco;

    l << titulo("ABERTURA") << QString(53, u'-');
    const Decimal abertura = v->dinhAbert + v->cheqAbert;
    l << linhaValor("    Valor em Dinheiro.................:    ", v->dinhAbert)
      << linhaValor("    Valor em Ch. a Vista..............:    ", v->cheqAbert) << kRegraTotal
      << linhaValor("    Total.............................:    ", abertura, " (+)") << kEmBranco;
    Decimal credito = abertura;

    const struct
    {
        const char *rotulo;
        int conteudo;
    } recebimentos[] = {{"    Vendas a Vista na Pista...........:    ", 1},
                        {"    Notas em Carteira.................:    ", 2},
                        {"    Contas a Receber..................:    ", 3},
                        {"    Serviços Diversos.................:    ", 4},
                        {"    Fechamento do Turno...............:    ", 5},
                        {"    Representaçao de Cheques..........:    ", 6}};
    l << titulo("RECEBIMENTOS") << QString(53, u'-');
    Decimal totalRec;
    for (const auto &r : recebimentos) {
        const Decimal s = soma(FuncaoRecebimentos, r.conteudo);
        totalRec += s;
        l << linhaValor(r.rotulo, s);
    }
    totalRec += v->depCredito;
    l << linhaValor("    Valor Depositado - Credito........:    ", v->depCredito) << kRegraTotal
      << linhaValor("    Total.............................:    ", totalRec, " (+)") << kEmBranco;
    credito += totalRec;

    l << titulo("PAGAMENTOS") << QString(53, u'-');
    const Decimal notas = soma(FuncaoPagamentos, 1), vales = soma(FuncaoPagamentos, 2);
    const Decimal debito = notas + vales + v->depDebito + v->valFretes;
    l << linhaValor("    Notas Diversas....................:    ", notas)
      << linhaValor("    Vales Autorizados.................:    ", vales)
      << linhaValor("    Valor Depositado - Debito.........:    ", v->depDebito)
      << linhaValor("    Valor Vales Fretes................:    ", v->valFretes) << kRegraTotal
      << linhaValor("    Total.............................:    ", debito, " (-)") << kEmBranco;

    l << titulo("FECHAMENTO") << QString(53, u'-');
    l << linhaValor("    Valor em Dinheiro.................:    ", v->dinhFech)
      << linhaValor("    Valor em Ch. a Vista..............:    ", v->cheqFech) << kRegraTotal
      << linhaValor("    Total.............................:    ", v->dinhFech + v->cheqFech) << kEmBranco;

    l << titulo("TOTAL CAIXA CENTRALIZADO") << QString(53, u'-');
    l << linhaValor("    Credito...........................:    ", credito)
      << linhaValor("    Debito............................:    ", debito) << kRegraTotal
      << linhaValor("    Diferenca.........................:    ", credito - debito);
    return l;
}

void PGravaCaixaCentralizado(db::Conexao &conexao, const QString &empresa, const QDate &dia,
                             const ValoresDiaCaixa &valores, const std::vector<AtribuicaoConta> &atribuicoes)
{
    PGravaEmTransacao(conexao, QStringLiteral("Erro ao gravar o caixa centralizado:\r"), [&] {
        ValoresDiaCaixa v = valores;
        const auto c = campos(v);
        QStringList colunas, marcas;
        for (const char *col : kColunasValores) {
            colunas << QString::fromLatin1(col);
            marcas << u':' + QString::fromLatin1(col);
        }
        const QString sql =
            QStringLiteral("UPDATE OR INSERT INTO MVCXCENTRALIZADO (CODEMPRESA, DATAMOV, %1) VALUES "
                           "(:CODEMPRESA, :DATAMOV, %2) MATCHING (CODEMPRESA, DATAMOV)")
                .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
        conexao.executar(sql, {{QStringLiteral("CODEMPRESA"), empresa},
                               {QStringLiteral("DATAMOV"), dia},
                               {QStringLiteral("VLRDINHABERT"), *c[0]},
                               {QStringLiteral("VLRCHEQABERT"), *c[1]},
                               {QStringLiteral("VLRDEPCREDITO"), *c[2]},
                               {QStringLiteral("VLRDEPDEBITO"), *c[3]},
                               {QStringLiteral("VLRDINHFECH"), *c[4]},
                               {QStringLiteral("VLRCHEQFECH"), *c[5]},
                               {QStringLiteral("VLRVALFRETES"), *c[6]}});
        // The next day opens with this day's closing; its other amounts stay.
        const QDate amanha = dia.addDays(1);
        if (conexao.executar(
                QStringLiteral("UPDATE MVCXCENTRALIZADO SET VLRDINHABERT = :A, VLRCHEQABERT = :B "
                               "WHERE CODEMPRESA = :E AND DATAMOV = :D"),
                {{QStringLiteral("A"), v.dinhFech},
                 {QStringLiteral("B"), v.cheqFech},
                 {QStringLiteral("E"), empresa},
                 {QStringLiteral("D"), amanha}}) == 0)
            conexao.executar(
                QStringLiteral("INSERT INTO MVCXCENTRALIZADO (CODEMPRESA, DATAMOV, VLRDINHABERT, "
                               "VLRCHEQABERT) VALUES (:E, :D, :A, :B)"),
                {{QStringLiteral("A"), v.dinhFech},
                 {QStringLiteral("B"), v.cheqFech},
                 {QStringLiteral("E"), empresa},
                 {QStringLiteral("D"), amanha}});
        conexao.executar(QStringLiteral("DELETE FROM CXCENTRALIZADO WHERE CODEMPRESA = :E"),
                         {{QStringLiteral("E"), empresa}});
        std::vector<AtribuicaoConta> unicas;
        for (const AtribuicaoConta &a : atribuicoes)
            if (a.funcao > 0 && a.conteudo > 0 && a.contaCx.trimmed().size() == 7 &&
                std::find(unicas.begin(), unicas.end(), a) == unicas.end())
                unicas.push_back(a);
        for (const AtribuicaoConta &a : unicas)
            conexao.executar(
                QStringLiteral("INSERT INTO CXCENTRALIZADO (CODEMPRESA, CODFUNC, CODCONTEUDO, CONTACX) "
                               "VALUES (:E, :F, :C, :X)"),
                {{QStringLiteral("E"), empresa},
                 {QStringLiteral("F"), std::int64_t(a.funcao)},
                 {QStringLiteral("C"), std::int64_t(a.conteudo)},
                 {QStringLiteral("X"), a.contaCx.trimmed()}});
    });
}

void PPreparaImpressaoCaixa(impressao::TPrintFast &pf, const QString &nomeFilial,
                            const QString &tituloSistema)
{
    pf.PageHeader = true;
    pf.PageWidth = 80;
    pf.HeaderData.Left2 = nomeFilial;
    pf.HeaderData.Left3 = tituloSistema;
}

void PEscreveCaixaCentralizado(impressao::TPrintFast &pf, const QStringList &linhas)
{
    pf.PEscreve(QString(), 0, true);
    for (const QString &l : linhas)
        pf.PEscreve(l, 0, true);
}

} // namespace posto
