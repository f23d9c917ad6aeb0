#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// Card administrators and agreements: the base schema had the key and the payment columns only.
void administradoras(Esquema &e)
{
    e.tabela(QStringLiteral("CARTCON"),
             QStringLiteral("CODIGO VARCHAR4 NOT NULL, CONSTRAINT PK_CARTCON PRIMARY KEY (CODIGO)"),
             {{"TIPO", "VARCHAR1"},
              {"NOME", "VARCHAR40"},
              {"TELEFONE", "VARCHAR15"},
              {"PERCDESC", "NUMERICO"},
              {"CONTATO", "VARCHAR30"},
              {"CODCLIENTE", "VARCHAR8"},
              {"CONTACXA", "VARCHAR7"},
              {"OUTRASTXS", "NUMERICO"},
              {"VLRCOMPROVANTE", "NUMERICO"},
              {"OBSERVACAO", "VARCHAR60"},
              {"CODPRAZO", "VARCHAR3"},
              {"DIAVENCIMENTO", "INTEIRO"},
              {"CODBANCO", "VARCHAR4"},
              {"CODAGEN", "VARCHAR5"},
              {"CONTA", "VARCHAR15"},
              {"CREDAUTO", "VARCHAR1"},
              {"BANDEIRA", "INTEIRO"}});
    e.campos(QStringLiteral("CARTCON"), {{"CENTROCUSTO", "VARCHAR7"},
                                         {"CONTACXARETENCAO", "VARCHAR7"},
                                         {"DIASCOMPENSACAO", "INTEIRO"},
                                         {"NUMEROPARCELAS", "INTEIRO"},
                                         {"CARTAODEBITO", "VARCHAR1", "'N'"},
                                         {"DESATIVADO", "VARCHAR1", "'N'"},
                                         {"TAXAMENSALANTECIP", "NUMERICO"},
                                         {"TIPOCARTAO", "VARCHAR1"}});
    e.tabela(QStringLiteral("COMPCARTCON"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODCARTCON VARCHAR4 NOT NULL, "
                            "CONSTRAINT PK_COMPCARTCON PRIMARY KEY (CODEMPRESA, CODCARTCON)"),
             {{"CONTAREDUCRE", "INTEIRO"}, {"CONTAREDUDEB", "INTEIRO"}});
    // The cost centres the register offers; owned by the apportionment, which may come later.
    e.tabela(
        QStringLiteral("CENTROCUSTO"),
        QStringLiteral("CENTROCUSTO VARCHAR10 NOT NULL, CONSTRAINT PK_CENTROCUSTO PRIMARY KEY (CENTROCUSTO)"),
        {{"DESCRICAO", "VARCHAR40"}});
}

// Tables that name an agreement refer to it once they exist.
void chavesConvenio(Esquema &e)
{
    struct Referencia
    {
        const char *restricao, *tabela, *coluna;
    };
    for (const Referencia &r :
         {Referencia{"FK_ORCCONVENIO_CARTCON", "ORCCONVENIO", "CODCONVENIO"},
          Referencia{"FK_PARAECOM_CONVENIO_CARTCON", "PARAECOM_CONVENIO", "CONVENIO"}}) {
        const QString tabela = QLatin1String(r.tabela), coluna = QLatin1String(r.coluna);
        if (e.existeRestricao(QLatin1String(r.restricao)) || !e.existeCampo(tabela, coluna))
            continue;
        e.executar(
            QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES CARTCON (CODIGO)")
                .arg(tabela, QLatin1String(r.restricao), coluna));
    }
}

void fretes(Esquema &e)
{
    e.tabela(QStringLiteral("TBFRETE"),
             QStringLiteral("CODLOCAL VARCHAR3 NOT NULL, CONSTRAINT PK_TBFRETE PRIMARY KEY (CODLOCAL)"),
             {{"DESCRICAO", "VARCHAR60"}, {"FRETE", "NUMERICO"}});
    e.indice(QStringLiteral("TBFRETE2"), QStringLiteral("TBFRETE"), QStringLiteral("DESCRICAO"));
}

// What the agreement clients report reads of a sale's closing; the closing's owner adds the rest.
void encerramentoConvenio(Esquema &e)
{
    e.tabela(
        QStringLiteral("ENCEFAT"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT "
                       "NULL, CODCLIENTE VARCHAR8 NOT NULL, CONSTRAINT PK_ENCEFAT PRIMARY KEY "
                       "(CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE)"),
        {{"VLRCONVENIO", "NUMERICO"},
         {"CONVENIO", "VARCHAR4"},
         {"CONVENIADO", "VARCHAR50"},
         {"MATRICULA", "VARCHAR12"},
         {"DT_MOVIMENTO", "DATA"}});
}

void contratosAbastecimento(Esquema &e)
{
    e.tabela(
        QStringLiteral("CLIENTEAUT"),
        QStringLiteral("CODCLIENTE VARCHAR8 NOT NULL, CONSTRAINT PK_CLIENTEAUT PRIMARY KEY (CODCLIENTE)"),
        {{"DATAAUT", "DATA"},
         {"EXIGEAUT", "VARCHAR1"},
         {"PLACAOBRIGATORIA", "VARCHAR1"},
         {"IMPRIMENOTINHA", "VARCHAR1"},
         {"EXIGEKM", "VARCHAR1"},
         {"TIPOPAGTO", "INTEIRO"},
         {"DIAVENC", "INTEIRO"},
         {"PAGTOQUINZENAL", "VARCHAR1"},
         {"CODPRAZO", "VARCHAR3"},
         {"DIASEMANAL", "INTEIRO"},
         {"CARENCIA", "INTEIRO"},
         {"OBS", "VARCHAR250"}});
    // Switches later versions added.
    e.campos(QStringLiteral("CLIENTEAUT"), {{"USACARTAFRETE", "VARCHAR1"},
                                            {"USANOTINHAS", "VARCHAR1"},
                                            {"USACTF", "VARCHAR1"},
                                            {"USAVALE", "VARCHAR1"},
                                            {"LIMITEVALE", "NUMERICO", "0"},
                                            {"SOMENTECHEQUE", "VARCHAR1", "'N'"}});
    e.tabela(QStringLiteral("CLIENTEPLACA"),
             QStringLiteral("CODCLIENTE VARCHAR8 NOT NULL, PLACA VARCHAR8 NOT NULL, "
                            "CONSTRAINT PK_CLIENTEPLACA PRIMARY KEY (CODCLIENTE, PLACA)"),
             {{"VEICULO", "VARCHAR50"}});
    const QString chaveProduto =
        QStringLiteral("CODCLIENTE VARCHAR8 NOT NULL, CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                       "CONSTRAINT PK_%1 PRIMARY KEY (CODCLIENTE, CODPROD, CODGRADE)");
    e.tabela(QStringLiteral("CLIENTEPROM"), chaveProduto.arg(QStringLiteral("CLIENTEPROM")),
             {{"PRECOPROM", "NUMERICO"}, {"QUANTMAX", "NUMERICO", "0"}, {"VALORMAX", "NUMERICO", "0"}});
    e.tabela(QStringLiteral("PRODUTOAUT"), chaveProduto.arg(QStringLiteral("PRODUTOAUT")),
             {{"QUANTMAX", "NUMERICO", "0"}, {"VALORMAX", "NUMERICO", "0"}});
}

void precosSegmento(Esquema &e)
{
    e.tabela(QStringLiteral("SEGMPROM"),
             QStringLiteral("CODSEGMENTO VARCHAR3 NOT NULL, CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT "
                            "NULL, CONSTRAINT PK_SEGMPROM PRIMARY KEY (CODSEGMENTO, CODPROD, CODGRADE)"),
             {{"PRECOPROM", "NUMERICO"}});
}

// A new administrator starts with no card network ("Nenhuma"), a new contract paid by a term.
void padroes(Esquema &e)
{
    e.executar(QStringLiteral("ALTER TABLE CARTCON ALTER BANDEIRA SET DEFAULT 0"));
    e.executar(QStringLiteral("ALTER TABLE CLIENTEAUT ALTER TIPOPAGTO SET DEFAULT 1"));
}

void padroesNasLinhas(db::Conexao &c)
{
    c.executar(QStringLiteral("UPDATE CARTCON SET BANDEIRA = 0 WHERE BANDEIRA IS NULL"));
    c.executar(QStringLiteral("UPDATE CLIENTEAUT SET TIPOPAGTO = 1 WHERE TIPOPAGTO IS NULL"));
}

} // namespace

std::vector<Passo> passosConvenios()
{
    return {
        {QStringLiteral("Convenios_Administradoras"), administradoras},
        {QStringLiteral("Convenios_ChavesConvenio"), chavesConvenio},
        {QStringLiteral("Convenios_Fretes"), fretes},
        {QStringLiteral("Convenios_EncerramentoConvenio"), encerramentoConvenio},
        {QStringLiteral("Convenios_ContratosAbastecimento"), contratosAbastecimento},
        {QStringLiteral("Convenios_PrecosSegmento"), precosSegmento},
        {QStringLiteral("Convenios_Padroes"), padroes, padroesNasLinhas},
        // The agreement report reads a period: without it, every agreement sale ever made.
        {QStringLiteral("Convenios_IndiceVendasData"),
         [](Esquema &e) {
             e.indice(QStringLiteral("ENCEFAT_DATA"), QStringLiteral("ENCEFAT"),
                      QStringLiteral("DT_MOVIMENTO"));
         }},
    };
}

} // namespace dbupdate
