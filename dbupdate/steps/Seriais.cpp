#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The web integration's parameters: one row. The program reads only INTEGRAWEBRETAGUARDA; the
// other columns are kept for the integration's own programs with their defaults.
void paraWeb(Esquema &e)
{
    e.tabela(QStringLiteral("PARAWEB"), QStringLiteral("INTEGRAWEBRETAGUARDA VARCHAR1"),
             {{"INTEGRAWEBRETAGUARDA", "VARCHAR1"},
              {"PRODUTOSCHIP", "VARCHAR100", "' '"},
              {"INFNUMCONTRATO", "VARCHAR1", "'S'"},
              {"VENDERSERIALANTIGO", "INTEIRO", "0"},
              {"PRECOPARCELA", "VARCHAR1"},
              {"SERVOPERECF", "VARCHAR1"},
              {"SERVPACOTEDADOS", "VARCHAR100"},
              {"GRUPOPRODMODEM", "VARCHAR30"},
              {"SERVCLAROPOC", "VARCHAR20"},
              {"SERVPORTABILIDADE", "VARCHAR6", "'ST0075'"},
              {"TIPOVENDASERVTIM", "VARCHAR4"},
              {"UFOPERADORA", "VARCHAR2"},
              {"GERARECFINANCPDV", "VARCHAR1", "'N'"},
              {"GRUPOACESSORIOS", "VARCHAR100"},
              {"GRUPOPRODCEL", "VARCHAR30"},
              {"TAMANHOCONTRATO", "INTEIRO", "8"},
              {"EMPRESARECEBER", "VARCHAR2"},
              {"NOMEOPERADORA", "VARCHAR15"}});
}

void paraWeb2(Esquema &e)
{
    e.tabela(QStringLiteral("PARAWEB2"), QStringLiteral("EXIBECLAROTESTE VARCHAR1 DEFAULT 'N'"),
             {{"EXIBECLAROTESTE", "VARCHAR1", "'N'"}});
}

} // namespace

std::vector<Passo> passosSeriais()
{
    return {
        {QStringLiteral("Seriais_ParaWeb"), paraWeb},
        {QStringLiteral("Seriais_ParaWeb2"), paraWeb2},
    };
}

} // namespace dbupdate
