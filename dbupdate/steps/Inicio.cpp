#include "dbupdate/Passos.h"

#include <initializer_list>

namespace dbupdate {

// Tables the program opens at start.
std::vector<Passo> passosInicio()
{
    return {
        {QStringLiteral("Inicio_Empresa"),
         [](Esquema &e) {
             // The installation record: one row.
             e.tabela(QStringLiteral("EMPRESA"), QStringLiteral("EMPRESA VARCHAR60"), {});
             e.tabela(QStringLiteral("FILIAIS"),
                      QStringLiteral(
                          "CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_FILIAIS PRIMARY KEY (CODEMPRESA)"),
                      {{"NOMEEMPRESA", "VARCHAR50"}, {"ESTADO", "VARCHAR2"}, {"FILIALATIVA", "VARCHAR1"}});
             e.indice(QStringLiteral("FILIAIS2"), QStringLiteral("FILIAIS"), QStringLiteral("NOMEEMPRESA"));
         },
         [](db::Conexao &c) {
             Esquema::semeia(c, QStringLiteral("EMPRESA"), QStringLiteral("EMPRESA"),
                             QStringLiteral("'CorvanePosto'"));
             Esquema::semeia(c, QStringLiteral("FILIAIS"),
                             QStringLiteral("CODEMPRESA, NOMEEMPRESA, FILIALATIVA"),
                             QStringLiteral("'01', 'Matriz', 'S'"));
         }},
        {QStringLiteral("Inicio_Parametros"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("PARACAD"), QStringLiteral("ANOBASE INTEIRO"),
                      {{"USARINTEG", "VARCHAR1"},
                       {"LOGOTIPO", "VARCHAR250"},
                       {"CONFIGIMPRESSORAPORFILIAL", "VARCHAR1"},
                       {"ACESSACADUSUARIOSOMENTESERVIDOR", "VARCHAR1"}});
             e.tabela(QStringLiteral("PARAFAT"), QStringLiteral("UTILIZACONTROLEENTREGA VARCHAR1"), {});
             e.tabela(QStringLiteral("PARAPESQ"), QStringLiteral("CHAVE1 VARCHAR30"),
                      {{"CHAVE2", "VARCHAR30"}, {"CHAVE3", "VARCHAR30"}});
             // A time as text: the start reads it as "00:00" when it does not convert.
             e.tabela(QStringLiteral("PARAPOSTO"), QStringLiteral("TOLERANCIATURNOPROG VARCHAR8"),
                      {{"TIPOARREDONDAMENTO", "INTEIRO"}});
             // Shared with the fiscal-printer front end, one row per branch.
             e.tabela(QStringLiteral("PARAMECF"),
                      QStringLiteral(
                          "CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_PARAMECF PRIMARY KEY (CODEMPRESA)"),
                      {{"GRUPOCOMBUSTIVEL", "VARCHAR3"}, {"VALIDAREST", "VARCHAR1"},
                       {"IMPDADOSCLIENTE", "VARCHAR1"},  {"ATUALIZAEST", "VARCHAR1"},
                       {"TPDOCRECPAD", "VARCHAR2"},      {"CONTACXSAN", "VARCHAR7"},
                       {"CONTACXSUP", "VARCHAR7"},       {"QUANTMAXIMP", "NUMERICO"},
                       {"TPDOCDINHEIRO", "VARCHAR2"},    {"TPDOCCARTAO", "VARCHAR2"},
                       {"TPDOCCONVENIO", "VARCHAR2"},    {"TPDOCRECEBER", "VARCHAR2"},
                       {"TPDOCCHEQUE", "VARCHAR2"},      {"TPDOCPREDATADO", "VARCHAR2"},
                       {"TPDOCTICKET", "VARCHAR2"},      {"NUMITENSSALAESPERA", "NUMERICO"},
                       {"TPDOCCARTAFRETE", "VARCHAR2"},  {"TPDOCCTF", "VARCHAR2"},
                       {"CDOPERECF", "VARCHAR3"},        {"CDOPERIMP", "VARCHAR3"}});
         },
         [](db::Conexao &c) {
             Esquema::semeia(
                 c, QStringLiteral("PARACAD"),
                 QStringLiteral(
                     "ANOBASE, USARINTEG, CONFIGIMPRESSORAPORFILIAL, ACESSACADUSUARIOSOMENTESERVIDOR"),
                 QStringLiteral("50, 'N', 'N', 'N'"));
             Esquema::semeia(c, QStringLiteral("PARAFAT"), QStringLiteral("UTILIZACONTROLEENTREGA"),
                             QStringLiteral("'N'"));
             // The order in which a typed product text is tried.
             Esquema::semeia(c, QStringLiteral("PARAPESQ"), QStringLiteral("CHAVE1, CHAVE2, CHAVE3"),
                             QStringLiteral("'Código Produto', 'Referência', 'Referência Fabricante'"));
             Esquema::semeia(c, QStringLiteral("PARAPOSTO"),
                             QStringLiteral("TOLERANCIATURNOPROG, TIPOARREDONDAMENTO"),
                             QStringLiteral("'00:00', 0"));
         }},
        {QStringLiteral("Inicio_TiposOperacao"),
         [](Esquema &e) {
             e.tabela(
                 QStringLiteral("CDOPERC"),
                 QStringLiteral("CODOPER VARCHAR3 NOT NULL, CONSTRAINT PK_CDOPERC PRIMARY KEY (CODOPER)"),
                 {{"DESCRICAO", "VARCHAR50"}, {"TPOPERACAO", "VARCHAR1"}, {"ATIVO", "VARCHAR1"}});
         }},
        {QStringLiteral("Inicio_Usuarios"),
         [](Esquema &e) {
             // SENHA holds the 24 digits of the stored-password form; ALFA the full-rights mark.
             e.tabela(
                 QStringLiteral("CADUSUA"),
                 QStringLiteral("USUARIO VARCHAR10 NOT NULL, CONSTRAINT PK_CADUSUA PRIMARY KEY (USUARIO)"),
                 {{"SENHA", "VARCHAR25"},
                  {"NOME", "VARCHAR40"},
                  {"LOTACAO", "VARCHAR30"},
                  {"RE", "VARCHAR20"},
                  {"CARGO", "VARCHAR30"},
                  {"RAMAL", "VARCHAR20"},
                  {"DEPARTAMENTO", "VARCHAR20"},
                  {"EQUIPAMENTO", "VARCHAR20"},
                  {"IMPRESSORA", "VARCHAR20"},
                  {"CODVENDEDOR", "VARCHAR4"},
                  {"CODEMPRESA", "VARCHAR2"},
                  {"CODCOMPRADOR", "VARCHAR3"},
                  {"PODEMEXERDATA", "VARCHAR1"},
                  {"ALFA", "VARCHAR5"}});
             e.tabela(
                 QStringLiteral("ACESSOS"),
                 QStringLiteral(
                     "USUARIO VARCHAR10 NOT NULL, SISTEMAC VARCHAR3 NOT NULL, OPCAOMENU VARCHAR8 NOT NULL, "
                     "CONSTRAINT PK_ACESSOS PRIMARY KEY (USUARIO, SISTEMAC, OPCAOMENU)"),
                 {{"NIVELACESS", "VARCHAR1"}, {"EXTENSO", "VARCHAR100"}});
             // Background picture per user, "ALL" for every user.
             e.tabela(QStringLiteral("IMAGEMFUNDO"),
                      QStringLiteral(
                          "USUARIO VARCHAR10 NOT NULL, CONSTRAINT PK_IMAGEMFUNDO PRIMARY KEY (USUARIO)"),
                      {{"IMAGEM", "BLOBBINARIO"}});
         }},
        {QStringLiteral("Inicio_Impressao"),
         [](Esquema &e) {
             // One row per system, report key and workstation ("*DEFAULT*" for every workstation).
             e.tabela(QStringLiteral("RELATORP"),
                      QStringLiteral("SISTEMA VARCHAR3 NOT NULL, OPCAOMENU VARCHAR50 NOT NULL, "
                                     "CONFIGLOCAL VARCHAR50 NOT NULL, "
                                     "CONSTRAINT PK_RELATORP PRIMARY KEY (SISTEMA, OPCAOMENU, CONFIGLOCAL)"),
                      {{"NUMERORELATORIO", "INTEIRO"},
                       {"TAMANHOFORM", "INTEIRO"},
                       {"LINHASCABECALHO", "INTEIRO"},
                       {"LINHASRODAPE", "INTEIRO"},
                       {"PORTA", "VARCHAR100"},
                       {"IMPRESSORA", "VARCHAR20"},
                       {"COMPRESSAO", "VARCHAR10"},
                       {"NEGRITO", "VARCHAR1"},
                       {"EXPANDIDO", "VARCHAR1"},
                       {"XL_P", "VARCHAR1"},
                       {"ESTILOWINDOWS", "VARCHAR1"},
                       {"PAISAGEM", "VARCHAR1"},
                       {"TAMFONTEWIN", "INTEIRO"},
                       {"ZOOM", "INTEIRO"}});
             // Defaults of reports without settings; filled outside this system.
             e.tabela(QStringLiteral("RLPADRAO"),
                      QStringLiteral("SISTEMA VARCHAR3 NOT NULL, OPCAOMENU VARCHAR50 NOT NULL, "
                                     "CONSTRAINT PK_RLPADRAO PRIMARY KEY (SISTEMA, OPCAOMENU)"),
                      {{"TAMANHOFORM", "INTEIRO"},
                       {"LINHASCABECALHO", "INTEIRO"},
                       {"LINHASRODAPE", "INTEIRO"},
                       {"PORTA", "VARCHAR100"},
                       {"IMPRESSORA", "VARCHAR20"},
                       {"COMPRESSAO", "VARCHAR10"},
                       {"NEGRITO", "VARCHAR1"},
                       {"EXPANDIDO", "VARCHAR1"},
                       {"XL_P", "VARCHAR1"}});
         }},
    };
}

} // namespace dbupdate
