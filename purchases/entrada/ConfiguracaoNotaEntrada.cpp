#include "purchases/entrada/ConfiguracaoNotaEntrada.h"

#include "shell/db/Transacoes.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString sn(bool v)
{
    return v ? S("S") : S("N");
}

bool sim(const db::Linha &l, const char16_t *coluna)
{
    return l.texto(coluna).trimmed().toUpper() == u"S";
}

db::Resultado primeira(db::Conexao &c, const char *sql)
{
    return c.consultar(S(sql));
}

} // namespace

ConfiguracaoNotaEntrada FLeConfiguracaoNotaEntrada(db::Conexao &c)
{
    ConfiguracaoNotaEntrada k;
    const auto fat = primeira(
        c, "SELECT OBRIGATORIOOCENTPROD, IMPORTAROC, GERACONTASPAGARFINAL, SOLICITASENHAALTERANF, "
           "SOLICITASENHAIMPORTAITEMOC, BLOQUEIAALTERACAOQTITEMNF, BLOQUEIAENTQUANTMAIOROC, PRODNAOCADOC, "
           "PERCTOLPRECOOC, PERCTOLQTDEOC, GRAVAPRINCIPALFORNECENTPROD, DECIMAISQTDEENT, DECIMAISVLRENT, "
           "TIPOCONTROLESUBST, TIPODOCPAGARFRETE, CONFGRADEENTNF, EXIBE_REF_PROD FROM PARAFAT");
    if (!fat.vazio()) {
        const db::Linha &l = fat.primeira();
        k.obrigatorioOC = sim(l, u"OBRIGATORIOOCENTPROD");
        k.importarOC = l.texto(u"IMPORTAROC").trimmed() == u"C" ? S("C") : S("P");
        k.geraContasPagarFinal = sim(l, u"GERACONTASPAGARFINAL");
        k.solicitaSenhaAlteraNf = sim(l, u"SOLICITASENHAALTERANF");
        k.solicitaSenhaImportaItemOc = sim(l, u"SOLICITASENHAIMPORTAITEMOC");
        k.bloqueiaAlteracaoQtItemNf = sim(l, u"BLOQUEIAALTERACAOQTITEMNF");
        k.bloqueiaEntQuantMaiorOC = sim(l, u"BLOQUEIAENTQUANTMAIOROC");
        k.prodNaoCadOC = l.inteiro(u"PRODNAOCADOC") == 2 ? 2 : 1;
        k.percTolPrecoOc = l.decimal(u"PERCTOLPRECOOC");
        k.percTolQtdeOc = l.decimal(u"PERCTOLQTDEOC");
        const QString principal = l.texto(u"GRAVAPRINCIPALFORNECENTPROD").trimmed().toUpper();
        k.gravaPrincipalFornec = principal == u"S" || principal == u"P" ? principal : S("N");
        if (!l.nulo(u"DECIMAISQTDEENT"))
            k.decimaisQtdeEnt = int(l.inteiro(u"DECIMAISQTDEENT"));
        if (!l.nulo(u"DECIMAISVLRENT"))
            k.decimaisVlrEnt = int(l.inteiro(u"DECIMAISVLRENT"));
        k.tipoControleSubst = l.texto(u"TIPOCONTROLESUBST").trimmed() == u"2" ? 2 : 1;
        k.tipoDocPagarFrete = l.texto(u"TIPODOCPAGARFRETE").trimmed();
        k.confGradeEntNF = l.nulo(u"CONFGRADEENTNF") ? 1 : (l.inteiro(u"CONFGRADEENTNF") == 0 ? 0 : 1);
        k.exibeRefProd = sim(l, u"EXIBE_REF_PROD");
    }
    const auto nf =
        primeira(c, "SELECT GERARPAGARDTENTRADA, CONTACXAFRETEENTRADA, SOLICITAMARGEMST, "
                    "CONTASDEBCREDENTPROD, PERMITIRDTENTDIFERENTEDTMOV, GERARFINANCEIROEMOUTRAFILIAL, "
                    "PERMITEVENCTOFRETEEMBRANCO, OBRIGAINFORMARPLACA, SOLICITAVLRTOTALITEMNFENT, "
                    "ALTERARUNIDENTR FROM PARANF");
    if (!nf.vazio()) {
        const db::Linha &l = nf.primeira();
        k.gerarPagarDtEntrada = sim(l, u"GERARPAGARDTENTRADA");
        k.contaCaixaFrete = l.texto(u"CONTACXAFRETEENTRADA").trimmed();
        k.solicitaMargemST = sim(l, u"SOLICITAMARGEMST");
        k.contasDebCred = sim(l, u"CONTASDEBCREDENTPROD");
        k.permitirDtEntDiferente = sim(l, u"PERMITIRDTENTDIFERENTEDTMOV");
        k.financeiroOutraFilial = sim(l, u"GERARFINANCEIROEMOUTRAFILIAL");
        k.vencFreteEmBranco = sim(l, u"PERMITEVENCTOFRETEEMBRANCO");
        k.obrigaPlaca = sim(l, u"OBRIGAINFORMARPLACA");
        k.valorTotalItens = sim(l, u"SOLICITAVLRTOTALITEMNFENT");
        k.alterarUnidEntr = l.inteiro(u"ALTERARUNIDENTR") == 1;
    }
    const auto tlm = primeira(c, "SELECT PEGAPRECOULTIMAENTRADA, VLRTOLPRODOC FROM PARATLM");
    if (!tlm.vazio()) {
        k.pegaPrecoUltimaEntrada = sim(tlm.primeira(), u"PEGAPRECOULTIMAENTRADA");
        k.vlrTolProdOC = tlm.primeira().decimal(u"VLRTOLPRODOC");
    }
    const auto cad = primeira(c, "SELECT DIFNFENTRADAPROD, TOLDIFNFENTRADA FROM PARACAD");
    if (!cad.vazio()) {
        const int d = cad.primeira().texto(u"DIFNFENTRADAPROD").trimmed().toInt();
        k.difNFEntradaProd = d >= 0 && d <= 3 ? d : 0;
        k.tolDifNFEntrada = cad.primeira().decimal(u"TOLDIFNFENTRADA");
    }
    return k;
}

ConfiguracaoNotaEntrada FNormalizaConfiguracao(ConfiguracaoNotaEntrada c)
{
    if (c.tipoControleSubst == 2)
        c.solicitaMargemST = false;
    if (c.importarOC == u"C")
        c.percTolQtdeOc = {};
    else
        c.importarOC = S("P");
    if (c.gravaPrincipalFornec != u"S" && c.gravaPrincipalFornec != u"P")
        c.gravaPrincipalFornec = S("N");
    QString conta;
    for (const QChar ch : c.contaCaixaFrete)
        if (ch.isDigit())
            conta += ch;
    c.contaCaixaFrete = conta;
    c.tipoDocPagarFrete = c.tipoDocPagarFrete.trimmed().toUpper().left(2);
    return c;
}

void PGravaConfiguracaoNotaEntrada(db::Conexao &c, const ConfiguracaoNotaEntrada &k)
{
    shell::exigeTransacao(c, S("PGravaConfiguracaoNotaEntrada"));
    c.executar(
        S("UPDATE PARAFAT SET GRAVAPRINCIPALFORNECENTPROD = :GP, DECIMAISQTDEENT = :DQ, DECIMAISVLRENT = "
          ":DV, TIPOCONTROLESUBST = :TS, TIPODOCPAGARFRETE = :TD, CONFGRADEENTNF = :CG, "
          "OBRIGATORIOOCENTPROD = :OO, PRODNAOCADOC = :PN, PERCTOLPRECOOC = :TP, PERCTOLQTDEOC = :TQ, "
          "GERACONTASPAGARFINAL = :GF, SOLICITASENHAALTERANF = :SA, SOLICITASENHAIMPORTAITEMOC = :SI, "
          "BLOQUEIAALTERACAOQTITEMNF = :BQ, BLOQUEIAENTQUANTMAIOROC = :BM, IMPORTAROC = :IO, "
          "EXIBE_REF_PROD = :ER"),
        {{S("GP"), k.gravaPrincipalFornec},
         {S("DQ"), qint64(k.decimaisQtdeEnt)},
         {S("DV"), qint64(k.decimaisVlrEnt)},
         {S("TS"), QString::number(k.tipoControleSubst)},
         {S("TD"), k.tipoDocPagarFrete},
         {S("CG"), qint64(k.confGradeEntNF)},
         {S("OO"), sn(k.obrigatorioOC)},
         {S("PN"), qint64(k.prodNaoCadOC)},
         {S("TP"), k.percTolPrecoOc},
         {S("TQ"), k.percTolQtdeOc},
         {S("GF"), sn(k.geraContasPagarFinal)},
         {S("SA"), sn(k.solicitaSenhaAlteraNf)},
         {S("SI"), sn(k.solicitaSenhaImportaItemOc)},
         {S("BQ"), sn(k.bloqueiaAlteracaoQtItemNf)},
         {S("BM"), sn(k.bloqueiaEntQuantMaiorOC)},
         {S("IO"), k.importarOC},
         {S("ER"), sn(k.exibeRefProd)}});
    c.executar(S("UPDATE PARACAD SET TOLDIFNFENTRADA = :T, DIFNFENTRADAPROD = :D"),
               {{S("T"), k.tolDifNFEntrada}, {S("D"), QString::number(k.difNFEntradaProd)}});
    c.executar(
        S("UPDATE PARANF SET GERARPAGARDTENTRADA = :GD, CONTACXAFRETEENTRADA = :CC, SOLICITAMARGEMST = :SM, "
          "CONTASDEBCREDENTPROD = :DC, PERMITIRDTENTDIFERENTEDTMOV = :PD, GERARFINANCEIROEMOUTRAFILIAL = "
          ":FO, PERMITEVENCTOFRETEEMBRANCO = :VB, OBRIGAINFORMARPLACA = :OP, SOLICITAVLRTOTALITEMNFENT = "
          ":VT, ALTERARUNIDENTR = :AU"),
        {{S("GD"), sn(k.gerarPagarDtEntrada)},
         {S("CC"), k.contaCaixaFrete},
         {S("SM"), sn(k.solicitaMargemST)},
         {S("DC"), sn(k.contasDebCred)},
         {S("PD"), sn(k.permitirDtEntDiferente)},
         {S("FO"), sn(k.financeiroOutraFilial)},
         {S("VB"), sn(k.vencFreteEmBranco)},
         {S("OP"), sn(k.obrigaPlaca)},
         {S("VT"), sn(k.valorTotalItens)},
         {S("AU"), qint64(k.alterarUnidEntr ? 1 : 0)}});
    c.executar(S("UPDATE PARATLM SET PEGAPRECOULTIMAENTRADA = :PP, VLRTOLPRODOC = :VT"),
               {{S("PP"), sn(k.pegaPrecoUltimaEntrada)}, {S("VT"), k.vlrTolProdOC}});
}

std::vector<std::pair<QString, QString>> FContasCaixaFrete(db::Conexao &c)
{
    std::vector<std::pair<QString, QString>> r;
    for (const db::Linha &l : c.consultar(
             S("SELECT CONTACX, DESCRICAO FROM PCONTAS WHERE DC = 'D' AND CHAR_LENGTH(TRIM(CONTACX)) = 7 "
               "ORDER BY DESCRICAO")))
        r.emplace_back(l.texto(u"CONTACX").trimmed(), l.texto(u"DESCRICAO").trimmed());
    return r;
}

bool FContaCaixaFreteValida(db::Conexao &c, const QString &conta)
{
    const QString t = conta.trimmed();
    if (t.isEmpty())
        return true;
    for (const auto &[codigo, descricao] : FContasCaixaFrete(c))
        if (codigo == t)
            return true;
    return false;
}

} // namespace compras
