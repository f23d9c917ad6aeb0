#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The seller row as the register keeps it; earlier areas made the key and the name only.
void colunasVendedor(Esquema &e)
{
    e.tabela(QStringLiteral("VENDEND"),
             QStringLiteral("CODVENDEDOR VARCHAR4 NOT NULL, CONSTRAINT PK_VENDEND PRIMARY KEY (CODVENDEDOR)"),
             {{"NOME", "VARCHAR40"},       {"ENDERECO", "VARCHAR50"}, {"BAIRRO", "VARCHAR30"},
              {"ESTADO", "VARCHAR2"},      {"CODCIDADE", "VARCHAR5"}, {"CEP", "VARCHAR8"},
              {"COMISSAO", "NUMERICO"},    {"CGCCPF", "VARCHAR14"},   {"TELEFONE", "VARCHAR15"},
              {"INSCEST", "VARCHAR15"},    {"RG", "VARCHAR15"},       {"TIPOVENDEDOR", "VARCHAR1", "'V'"},
              {"CODPRACA", "VARCHAR4"},    {"CODROTA", "VARCHAR5"},   {"CODROTA2", "VARCHAR5"},
              {"CODROTA3", "VARCHAR5"},    {"CODROTA4", "VARCHAR5"},  {"CODROTA5", "VARCHAR5"},
              {"CODROTA6", "VARCHAR5"},    {"CODROTA7", "VARCHAR5"},  {"CODROTA8", "VARCHAR5"},
              {"CODROTA9", "VARCHAR5"},    {"CODROTA10", "VARCHAR5"}, {"MUDAPRECOPDV", "VARCHAR1", "'N'"},
              {"ATIVO", "VARCHAR1", "'S'"}});
    e.indice(QStringLiteral("VENDEND2"), QStringLiteral("VENDEND"), QStringLiteral("NOME"));
}

// What later versions added to an older seller row.
void colunasVendedorNovas(Esquema &e)
{
    e.campos(QStringLiteral("VENDEND"), {{"CODEMPRESA", "VARCHAR2"},
                                         {"EMAIL", "VARCHAR60"},
                                         {"CODSUPERVISOR", "VARCHAR4"},
                                         {"HORAINI", "VARCHAR6"},
                                         {"HORAFIM", "VARCHAR6"},
                                         {"SENHATRANSF", "VARCHAR8"},
                                         {"CODFORNEC", "VARCHAR6"},
                                         {"PRECOVENDEDOR", "INTEIRO", "0"},
                                         {"CODBARRASVEND", "VARCHAR15"},
                                         {"SENHAFARMPOP", "VARCHAR8"}});
}

void tipoVendedorPadrao(db::Conexao &c)
{
    c.executar(QStringLiteral("UPDATE VENDEND SET TIPOVENDEDOR = 'V' WHERE TIPOVENDEDOR IS NULL"));
}

// The fidelity card code: added by one version, dropped by a later one (nothing reads it now).
void cartaoFidelidade(Esquema &e)
{
    e.campo(QStringLiteral("VENDEND"), QStringLiteral("CODFID"), QStringLiteral("VARCHAR(16)"));
    e.indice(QStringLiteral("VENDEND_CODFID"), QStringLiteral("VENDEND"), QStringLiteral("CODFID"), true);
}

// An older installation made the code unique and had the pump dispensings refer to it (MVABAST's
// FK_CODFID, under any name): the column cannot go while a key of another table refers to it. The
// dispensings keep their codes as a plain column.
void semReferenciaCartaoFidelidade(Esquema &e)
{
    for (const db::Linha &l : e.conexao().consultar(QStringLiteral(
             "SELECT TRIM(F.RDB$RELATION_NAME) AS TABELA, TRIM(F.RDB$CONSTRAINT_NAME) AS NOME "
             "FROM RDB$REF_CONSTRAINTS R "
             "JOIN RDB$RELATION_CONSTRAINTS F ON F.RDB$CONSTRAINT_NAME = R.RDB$CONSTRAINT_NAME "
             "JOIN RDB$RELATION_CONSTRAINTS U ON U.RDB$CONSTRAINT_NAME = R.RDB$CONST_NAME_UQ "
             "WHERE U.RDB$RELATION_NAME = 'VENDEND' AND EXISTS (SELECT 1 FROM RDB$INDEX_SEGMENTS S "
             "WHERE S.RDB$INDEX_NAME = U.RDB$INDEX_NAME AND S.RDB$FIELD_NAME = 'CODFID')")))
        e.executar(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2")
                       .arg(identificadorCitado(l.texto(u"TABELA")), identificadorCitado(l.texto(u"NOME"))));
}

void semCartaoFidelidade(Esquema &e)
{
    if (e.existeIndice(QStringLiteral("VENDEND_CODFID")))
        e.executar(QStringLiteral("DROP INDEX VENDEND_CODFID"));
    if (e.existeCampo(QStringLiteral("VENDEND"), QStringLiteral("CODFID")))
        e.executar(QStringLiteral("ALTER TABLE VENDEND DROP CODFID"));
}

void comissaoNivel(Esquema &e)
{
    e.tabela(QStringLiteral("COMISSAONIVEL"),
             QStringLiteral("CODVENDEDOR VARCHAR4 NOT NULL, NIVEL INTEIRO NOT NULL, "
                            "CONSTRAINT PK_COMISSAONIVEL PRIMARY KEY (CODVENDEDOR, NIVEL)"),
             {{"COMISSAOVALOR", "NUMERICO"}, {"COMISSAOPERCENTUAL", "NUMERICO"}});
    e.campos(QStringLiteral("PARAPDV"), {{"NETWORKMARKETING", "VARCHAR1", "'N'"}});
}

// Databases of the telephony contracts keep goals of their own under these names.
void metas(Esquema &e)
{
    for (const char *t : {"CONTRATOSTELEFONIA", "CONTESTACAO", "CONTESTACAOITEM"})
        if (e.existeTabela(QLatin1String(t)))
            return;
    e.tabela(QStringLiteral("META"), QStringLiteral("CODMETA INTEIRO NOT NULL, VALORMAX NUMERICO NOT NULL, "
                                                    "CONSTRAINT PK_META PRIMARY KEY (CODMETA)"));
    e.tabela(QStringLiteral("METAVENDEDOR"),
             QStringLiteral("CODIGOCOMISSAO INTEIRO NOT NULL, CODVENDEDOR VARCHAR4 NOT NULL, "
                            "CONSTRAINT PK_METAVENDEDOR PRIMARY KEY (CODIGOCOMISSAO, CODVENDEDOR)"),
             {{"DATAVALIDADE", "DATA"}, {"PADRAO", "INTEIRO", "0"}});
    e.tabela(QStringLiteral("METACOMISSAO"),
             QStringLiteral("CODIGOCOMISSAO INTEIRO NOT NULL, CODVENDEDOR VARCHAR4 NOT NULL, "
                            "CODMETA INTEIRO NOT NULL, COMISSAO NUMERICO NOT NULL, "
                            "CONSTRAINT PK_METACOMISSAO PRIMARY KEY (CODIGOCOMISSAO, CODVENDEDOR, CODMETA)"));
}

// The supplier row and its satellites; the searches made the key, the name and the document.
void fornecedor(Esquema &e)
{
    e.tabela(QStringLiteral("FORNECE"),
             QStringLiteral("CODFORNEC VARCHAR6 NOT NULL, CONSTRAINT PK_FORNECE PRIMARY KEY (CODFORNEC)"),
             {{"NOME", "VARCHAR60"},       {"NOMEFANTASIA", "VARCHAR40"}, {"BAIRRO", "VARCHAR30"},
              {"CEP", "VARCHAR8"},         {"CAMPOLIVRE1", "VARCHAR20"},  {"CAMPOLIVRE2", "VARCHAR20"},
              {"CGCCPF", "VARCHAR14"},     {"CODCIDADE", "VARCHAR5"},     {"CODTIPO", "VARCHAR3"},
              {"CONTACX", "VARCHAR7"},     {"CONTATO", "VARCHAR20"},      {"CTCTBRED", "INTEIRO"},
              {"ENDERECO", "VARCHAR50"},   {"COMPLEMENTO", "VARCHAR60"},  {"NUMERO", "VARCHAR10"},
              {"ESTADO", "VARCHAR2"},      {"FAX", "VARCHAR20"},          {"FONE", "VARCHAR20"},
              {"INSCEST", "VARCHAR15"},    {"OBSERVACAO", "BLOB50"},      {"PESSOA_FJ", "VARCHAR1"},
              {"HOMEPAGE", "VARCHAR30"},   {"EMAIL", "VARCHAR100"},       {"ATIVO", "VARCHAR1", "'S'"},
              {"CODCLIENTE", "VARCHAR8"},  {"CELULAR", "VARCHAR15"},      {"INSCMUNICIPAL", "VARCHAR15"},
              {"TIPOFORNECE", "VARCHAR1"}, {"COMISSAO", "NUMERICO"}});
    e.indice(QStringLiteral("FORNECE2"), QStringLiteral("FORNECE"), QStringLiteral("NOME"));
    e.indice(QStringLiteral("FORNECE_CGCCPF"), QStringLiteral("FORNECE"), QStringLiteral("CGCCPF"));
    e.tabela(QStringLiteral("NFORNECE"),
             QStringLiteral("CODEMPRESA CHAR2 NOT NULL, CONSTRAINT PK_NFORNECE PRIMARY KEY (CODEMPRESA)"),
             {{"CODFORNEC", "INTEIRO"}});
    e.tabela(QStringLiteral("COMPFORNECE"),
             QStringLiteral("CODEMPRESA CHAR2 NOT NULL, CODFORNEC CHAR6 NOT NULL, "
                            "CONSTRAINT PK_COMPFORNECE PRIMARY KEY (CODEMPRESA, CODFORNEC)"),
             {{"CONTAREDU", "INTEIRO"}});
    e.indice(QStringLiteral("COMPFORNECE_FORNEC"), QStringLiteral("COMPFORNECE"),
             QStringLiteral("CODFORNEC"));
    e.tabela(QStringLiteral("FORNECCONTATOS"),
             QStringLiteral("CODFORNEC CHAR6 NOT NULL, CONTATO VARCHAR40 NOT NULL, "
                            "CONSTRAINT PK_FORNECCONTATO PRIMARY KEY (CODFORNEC, CONTATO)"),
             {{"DEPARTAMENTO", "VARCHAR30"},
              {"TELEFONE", "VARCHAR20"},
              {"EMAIL", "VARCHAR30"},
              {"FAX", "VARCHAR20"}});
    e.tabela(QStringLiteral("CADLINHA"),
             QStringLiteral("CODLINHA INTEIRO NOT NULL, CONSTRAINT PK_CADLINHA PRIMARY KEY (CODLINHA)"),
             {{"DESCRICAO", "VARCHAR30"}});
    e.tabela(QStringLiteral("LINHASFORNEC"),
             QStringLiteral("CODFORNEC CHAR6 NOT NULL, CODLINHA INTEIRO NOT NULL, "
                            "CONSTRAINT PK_LINHASFORNEC PRIMARY KEY (CODFORNEC, CODLINHA)"));
}

// Apart from the tables' creation: references are added once the tables are committed.
void referenciasFornecedor(Esquema &e)
{
    if (!e.existeRestricao(QStringLiteral("FK_FORNECCONTATO")))
        e.executar(QStringLiteral("ALTER TABLE FORNECCONTATOS ADD CONSTRAINT FK_FORNECCONTATO FOREIGN KEY "
                                  "(CODFORNEC) REFERENCES FORNECE (CODFORNEC)"));
    if (e.existeRestricao(QStringLiteral("FK_FORNECE_CIDADES")))
        return;
    // A supplier saved earlier may name a city nobody registered: it is registered, with the
    // supplier's state, so that the reference commits on a filled table.
    e.executar(
        QStringLiteral("INSERT INTO CIDADES (CODCIDADE, ESTADO) SELECT F.CODCIDADE, MAX(F.ESTADO) "
                       "FROM FORNECE F WHERE F.CODCIDADE IS NOT NULL AND NOT EXISTS "
                       "(SELECT 1 FROM CIDADES C WHERE C.CODCIDADE = F.CODCIDADE) GROUP BY F.CODCIDADE"));
    e.executar(QStringLiteral("ALTER TABLE FORNECE ADD CONSTRAINT FK_FORNECE_CIDADES FOREIGN KEY "
                              "(CODCIDADE) REFERENCES CIDADES (CODCIDADE)"));
}

// The purchase orders the supplier history reads; the purchase entry adds the rest of its columns.
void ordensDeCompra(Esquema &e)
{
    e.tabela(QStringLiteral("OCCABEC"),
             QStringLiteral("NUMEROOC VARCHAR6 NOT NULL, CONSTRAINT PK_OCCABEC PRIMARY KEY (NUMEROOC)"),
             {{"CODFORNEC", "VARCHAR6"},
              {"CODCOMPRADOR", "VARCHAR3"},
              {"DT_EMISSAO", "DATA"},
              {"CODPRAZO", "VARCHAR3"},
              {"FECHADO", "VARCHAR1"},
              {"AUTORIZADO", "VARCHAR1"},
              {"VLRFRETE", "NUMERICO"},
              {"ACRESCIMO", "NUMERICO"},
              {"DESCONTOVLR", "NUMERICO"}});
    e.tabela(
        QStringLiteral("OCITENS"),
        QStringLiteral("NUMEROOC VARCHAR6 NOT NULL, CODEMPRESA VARCHAR2 NOT NULL, CODITEM VARCHAR6 NOT NULL, "
                       "CODGRADE VARCHAR4 NOT NULL, CONSTRAINT PK_OCITENS PRIMARY KEY (NUMEROOC, CODEMPRESA, "
                       "CODITEM, CODGRADE)"),
        {{"DT_ENTREGA", "DATA"},
         {"QUANTIDADE", "NUMERICO"},
         {"PRECOUNIT", "NUMERICO"},
         {"DESCONTO", "NUMERICO"},
         {"QUANTENTREGUE", "NUMERICO"},
         {"ALIQIPI", "NUMERICO"},
         {"ALIQICMS", "NUMERICO"}});
    e.indice(QStringLiteral("OCCABEC_FORNEC"), QStringLiteral("OCCABEC"),
             QStringLiteral("CODFORNEC, DT_EMISSAO"));
}

} // namespace

std::vector<Passo> passosFornecedores()
{
    return {
        {QStringLiteral("Fornecedores_ColunasVendedor"), colunasVendedor},
        {QStringLiteral("Fornecedores_ColunasVendedorNovas"), colunasVendedorNovas, tipoVendedorPadrao},
        {QStringLiteral("Fornecedores_CartaoFidelidade"), cartaoFidelidade},
        {QStringLiteral("Fornecedores_ComissaoNivel"), comissaoNivel},
        // Before the column goes: the reference an older installation kept to it.
        {QStringLiteral("Fornecedores_SemReferenciaCartaoFidelidade"), semReferenciaCartaoFidelidade},
        {QStringLiteral("Fornecedores_SemCartaoFidelidade"), semCartaoFidelidade},
        {QStringLiteral("Fornecedores_Metas"), metas},
        {QStringLiteral("Fornecedores_Fornecedor"), fornecedor},
        {QStringLiteral("Fornecedores_ReferenciasFornecedor"), referenciasFornecedor},
        {QStringLiteral("Fornecedores_OrdensDeCompra"), ordensDeCompra},
        // The supplier search, as the client's, walks the names with their codes in order a page
        // at a time; the upper-cased name serves the texts with too many spellings to walk.
        {QStringLiteral("Fornecedores_IndicesPesquisa"),
         [](Esquema &e) {
             e.indice(QStringLiteral("FORNECE_NOME"), QStringLiteral("FORNECE"),
                      QStringLiteral("NOME, CODFORNEC"));
             if (!e.existeIndice(QStringLiteral("FORNECE_NOME_MAIUSC")))
                 e.executar(
                     QStringLiteral("CREATE INDEX FORNECE_NOME_MAIUSC ON FORNECE COMPUTED BY (UPPER(NOME))"));
         }},
    };
}

} // namespace dbupdate
