#include "dbupdate/Passos.h"
#include "dbupdate/steps/ColunasListagem.h"

namespace dbupdate {

namespace {

// Every column the client record holds; the searches made the few they read, so only the
// missing ones are added (their indexes stay). Amounts are exact.
void colunasCliente(Esquema &e)
{
    e.tabela(QStringLiteral("CLIENTE"),
             QStringLiteral("CODCLIENTE VARCHAR8 NOT NULL, CONSTRAINT PK_CLIENTE PRIMARY KEY (CODCLIENTE)"),
             {{"NOME", "VARCHAR60"},
              {"NOMEFANTASIA", "VARCHAR50"},
              {"ENDERECO", "VARCHAR60"},
              {"BAIRRO", "VARCHAR30"},
              {"ESTADO", "VARCHAR2"},
              {"CODCIDADE", "VARCHAR5"},
              {"CEP", "VARCHAR8"},
              {"FONE", "VARCHAR15"},
              {"FAX", "VARCHAR15"},
              {"CELULAR", "VARCHAR20"},
              {"PREFIXCELULAR", "VARCHAR4"},
              {"CODOPCEL", "VARCHAR3"},
              {"MALADIRETAELETR", "VARCHAR1"},
              {"CONTATO", "VARCHAR50"},
              {"PESSOA_FJ", "VARCHAR1"},
              {"CGCCPF", "VARCHAR14"},
              {"INSCEST", "VARCHAR15"},
              {"INSCMUNICIPAL", "VARCHAR15"},
              {"DT_CADASTRO", "DATA"},
              {"DT_VALCAD", "DATA"},
              {"DT_NASCIMENTO", "DATA"},
              {"LIMITECREDITO", "NUMERICO"},
              {"CLIBLOQUEADO", "VARCHAR1"},
              {"ATIVO", "VARCHAR1"},
              {"CODCLASCLI", "VARCHAR3"},
              {"CODSEGMENTO", "VARCHAR3"},
              {"CODVENDEND1", "VARCHAR4"},
              {"CODTRANSPT", "VARCHAR4"},
              {"CODPRAZO", "VARCHAR3"},
              {"CODTVENDA", "VARCHAR4"},
              {"CODROTA", "VARCHAR5"},
              {"CODFORNEC", "VARCHAR6"},
              {"CODPAIS", "VARCHAR4"},
              {"EMAIL", "VARCHAR60"},
              {"HOMEPAGE", "VARCHAR30"},
              {"OBSERVACAO", "BLOB50"},
              {"TIPOCLIENTE", "INTEIRO"},
              {"RETEMISS", "VARCHAR1"},
              {"RETEMPISCONFIS", "VARCHAR1"},
              {"OPTANTESIMPLES", "VARCHAR1"},
              {"PROTESTARCLIENTE", "VARCHAR1", "'S'"},
              {"PRAZOPROTESTO", "INTEIRO"},
              {"CARENCIADEBITOPDV", "INTEIRO"},
              {"OUTRASDESPESASNF", "NUMERICO"},
              {"PRAZOPGTOLIBERADO", "VARCHAR40"},
              {"FORMAPGTOLIBERADO", "VARCHAR40"},
              {"GRUPOSPRODUTO", "VARCHAR100", "' '"},
              {"ENDERECOCOB", "VARCHAR60"},
              {"BAIRROCOB", "VARCHAR30"},
              {"ESTADOCOB", "VARCHAR2"},
              {"CODCIDADECOB", "VARCHAR5"},
              {"CEPCOB", "VARCHAR8"},
              {"ENDERECOENT", "VARCHAR60"},
              {"BAIRROENT", "VARCHAR30"},
              {"ESTADOENT", "VARCHAR2"},
              {"CODCIDADEENT", "VARCHAR5"},
              {"CEPENT", "VARCHAR8"},
              {"CAMPOLIVRE1", "VARCHAR20"},
              {"CAMPOLIVRE2", "VARCHAR20"},
              {"CAMPOLIVRE3", "VARCHAR60"},
              {"CAMPOLIVRE4", "VARCHAR60"},
              {"CAMPOLIVRE5", "VARCHAR40"},
              {"CAMPOLIVRE6", "VARCHAR40"},
              {"CAMPOLIVRE7", "VARCHAR40"},
              {"CAMPOLIVRE8", "VARCHAR40"},
              {"CAMPOLIVRE9", "VARCHAR40"},
              {"CAMPOLIVRE10", "VARCHAR40"},
              {"CARTAO1", "VARCHAR4"},
              {"BANDEIRA1", "VARCHAR15"},
              {"VENCIMENTO1", "VARCHAR2"},
              {"LIMITE1", "NUMERICO"},
              {"CARTAO2", "VARCHAR4"},
              {"BANDEIRA2", "VARCHAR15"},
              {"VENCIMENTO2", "VARCHAR2"},
              {"LIMITE2", "NUMERICO"},
              {"CTCTBRED", "INTEIRO"},
              {"NOMESOCIO", "VARCHAR60"},
              {"DT_PRIMVENDA", "DATA"},
              {"DT_ULTVENDA", "DATA"},
              {"DATA_ULT_ALTERACAO", "DATA"},
              {"CODREPRESENTANTE", "VARCHAR4"},
              {"TIPOVENDA", "VARCHAR1"},
              {"CODFICHA", "INTEIRO"},
              // Kept by other areas (vehicle, contracts, e-commerce, routes).
              {"PLACA", "VARCHAR10"},
              {"KM", "INTEIRO"},
              {"CONTRIBUINTEST", "INTEIRO", "0"},
              {"CODCLIENTEECOM", "INTEIRO"},
              {"CODEMPRESACLI", "VARCHAR2"},
              {"TIPOCONTRATO", "INTEIRO"},
              {"DIAVENCCONTRATO", "INTEIRO"},
              {"EXIGENF", "INTEIRO"},
              {"VALORCONTRATO", "NUMERICO"},
              {"QTDSALARIOMINIMO", "NUMERICO"},
              {"DATABASECONTRATO", "DATA"},
              {"DATACANCELACONTRATO", "DATA"},
              {"CODMOTIVOCANCCONTRATO", "VARCHAR3"},
              {"MOTIVOCANCELACONTRATO", "VARCHAR100"},
              {"SENHAINSTALACAO", "BLOB50"},
              {"CODRESPONSAVEL", "VARCHAR8"},
              {"SEQROTA", "INTEIRO"}});
}

void tabelasCliente(Esquema &e)
{
    e.tabela(QStringLiteral("NCLIENTE"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_NCLIENTE PRIMARY KEY (CODEMPRESA)"),
             {{"NUMEROCLIENTES", "INTEIRO"}});
    e.tabela(QStringLiteral("COMPCLIE"),
             QStringLiteral("CODCLIENTE VARCHAR8 NOT NULL, CONSTRAINT PK_COMPCLIE PRIMARY KEY (CODCLIENTE)"),
             {{"ENDERECONFE", "VARCHAR40"},
              {"NUMERONFE", "VARCHAR5"},
              {"COMPLEMENTONFE", "VARCHAR15"},
              {"USUARIO", "VARCHAR10"},
              {"DATA_LIB", "DATA"},
              {"REFBANCARIAS", "BLOB50"},
              {"REFCOMERCIAIS", "BLOB50"},
              {"IMPORTADOPORTOSEGURO", "VARCHAR1"}});
    e.tabela(QStringLiteral("CLIENTECONTATOS"),
             QStringLiteral("CODCLIENTE VARCHAR8 NOT NULL, CODCLIENTECONTATOS INTEIRO DEFAULT 0 NOT NULL, "
                            "CONSTRAINT PK_CLIENTECONTATOS PRIMARY KEY (CODCLIENTE, CODCLIENTECONTATOS)"),
             {{"CONTATO", "VARCHAR50"},
              {"DEPARTAMENTO", "VARCHAR30"},
              {"TELEFONE", "VARCHAR20"},
              {"FAX", "VARCHAR20"},
              {"EMAIL", "VARCHAR60"},
              {"ENVIAREMAILNFE", "VARCHAR1", "'N'"}});
    e.tabela(QStringLiteral("COMPCLIENTE"),
             QStringLiteral("CODEMPRESA CHAR2 NOT NULL, CODCLIENTE CHAR8 NOT NULL, "
                            "CONSTRAINT PK_COMPCLIENTE PRIMARY KEY (CODEMPRESA, CODCLIENTE)"),
             {{"CONTAREDU", "INTEIRO"}});
    e.indice(QStringLiteral("COMPCLIENTE_CLIENTE"), QStringLiteral("COMPCLIENTE"),
             QStringLiteral("CODCLIENTE"));
    e.tabela(QStringLiteral("OPERADORASCEL"),
             QStringLiteral("CODOPCEL VARCHAR3 NOT NULL, CONSTRAINT PK_OPERADORASCEL PRIMARY KEY (CODOPCEL)"),
             {{"NOME", "VARCHAR60"},
              {"EXTENSAOENDERECO", "VARCHAR60"},
              {"PREFIXO", "VARCHAR2"},
              {"PREFIXOFIM", "VARCHAR2"}});
    e.tabela(QStringLiteral("PAISES"), QStringLiteral("CODPAIS CHAR4 NOT NULL, NOMEPAIS VARCHAR60 NOT NULL, "
                                                      "CONSTRAINT PK_PAISES PRIMARY KEY (CODPAIS)"));
    // Look-ups the client record points to whose registers come later.
    e.tabela(QStringLiteral("ROTAS"),
             QStringLiteral("CODROTA VARCHAR5 NOT NULL, CONSTRAINT PK_ROTAS PRIMARY KEY (CODROTA)"),
             {{"NOMEROTA", "VARCHAR40"}});
    e.tabela(QStringLiteral("TIPOVENDA"),
             QStringLiteral("CODTVENDA VARCHAR4 NOT NULL, CONSTRAINT PK_TIPOVENDA PRIMARY KEY (CODTVENDA)"),
             {{"DESCRICAO", "VARCHAR40"}});
    e.tabela(QStringLiteral("FORNECE"),
             QStringLiteral("CODFORNEC VARCHAR6 NOT NULL, CONSTRAINT PK_FORNECE PRIMARY KEY (CODFORNEC)"),
             {{"NOME", "VARCHAR60"}, {"CGCCPF", "VARCHAR14"}});
}

// The postal codes the search reads; loaded from outside, so a database gets it empty.
void tabelaCep(Esquema &e)
{
    e.tabela(QStringLiteral("CEP"),
             QStringLiteral("CEP VARCHAR8, RUA VARCHAR70, TIPOLOC VARCHAR20, BAIRRO1 VARCHAR50, "
                            "CIDADE VARCHAR40, UF VARCHAR2"));
    e.indice(QStringLiteral("CEP_CEP"), QStringLiteral("CEP"), QStringLiteral("CEP"));
    e.indice(QStringLiteral("CEP_RUA"), QStringLiteral("CEP"), QStringLiteral("RUA"));
}

// A client's pictures (binary: bitmaps and JPEG files) and optical consultations.
void fotosEConsultas(Esquema &e)
{
    e.tabela(QStringLiteral("FOTOCLIENTE"),
             QStringLiteral("CODCLIENTE CHAR8 NOT NULL, SEQUENCIA INTEIRO NOT NULL, FOTO BLOBBINARIO, "
                            "CONSTRAINT PK_FOTOCLIENTE PRIMARY KEY (CODCLIENTE, SEQUENCIA)"));
    QString olhos;
    for (const char *distancia : {"LONGE", "PERTO"})
        for (const char *olho : {"OD", "OE"})
            for (const char *medida : {"ESF", "CIL", "EIXO", "DNP", "ALTCO"})
                olhos += QStringLiteral("%1%2%3 NUMERICO DEFAULT 0, ")
                             .arg(QLatin1String(distancia), QLatin1String(olho), QLatin1String(medida));
    e.tabela(QStringLiteral("CLIENTEOFTALMOLOGICO"),
             QStringLiteral(
                 "CODCLIENTE CHAR8 NOT NULL, DATACONS DATA NOT NULL, PACIENTE VARCHAR30 NOT NULL, "
                 "MEDICO VARCHAR60, VALOR NUMERICO DEFAULT 0, ARMACAO VARCHAR100, OBSERVACAO VARCHAR250, ") +
                 olhos +
                 QStringLiteral(
                     "LONGELENTES VARCHAR100, LONGELENTESCOR VARCHAR50, LONGELENTESFABRIC VARCHAR5, "
                     "PERTOLENTES VARCHAR100, PERTOLENTESCOR VARCHAR50, PERTOLENTESFABRIC VARCHAR5, "
                     "PERTODE VARCHAR50, PERTOPARA VARCHAR50, PERTOENTRA VARCHAR50, PERTOSAI VARCHAR50, "
                     "PRISMA NUMERICO DEFAULT 0, TIPOPRISMA INTEIRO, "
                     "CONSTRAINT PK_CLIENTEOFTALMOLOGICO PRIMARY KEY (CODCLIENTE, DATACONS, PACIENTE)"));
}

} // namespace

// The columns the client selection lists (FFILTROCL); the first seven are its default set.
static void colunasSelecaoClientes(db::Conexao &c)
{
    PIncluiColunasListagem(
        c, QStringLiteral("FFILTROCL"),
        {
            {0, "CLIENTE", "CODCLIENTE", "Código", 8, "", true, false},
            {1, "CLIENTE", "NOME", "Nome", 40, "", true, false},
            {2, "CLIENTE", "ENDERECO", "Endereço", 40, "", true, false},
            {3, "CLIENTE", "BAIRRO", "Bairro", 20, "", true, false},
            {4, "CIDADES", "CIDADE", "Cidade", 20, "", true, false},
            {5, "CLIENTE", "ESTADO", "UF", 2, "", true, false},
            {6, "CLIENTE", "FONE", "Fone", 15, "", true, false},
            {7, "CLIENTE", "NOMEFANTASIA", "Nome Fantasia", 30, "", false, false},
            {8, "CLIENTE", "CEP", "CEP", 8, "", false, false},
            {9, "CLIENTE", "CGCCPF", "CNPJ/CPF", 14, "", false, false},
            {10, "CLIENTE", "DT_NASCIMENTO", "Nascimento", 10, "", false, false},
            {11, "CLIENTE", "EMAIL", "E-mail", 30, "", false, false},
            {12, "CLIENTE", "CELULAR", "Celular", 15, "", false, false},
            {13, "CLASCLI", "DESCRICAO", "Status", 20, "", false, false},
            {14, "CADSEGM", "DESCRICAO", "Segmento", 20, "", false, false},
            {15, "VENDEND", "NOME", "Vendedor", 20, "", false, false},
            {16, "TRANSPT", "NOME", "Transportadora", 20, "", false, false},
            {17, "CONDPAG", "DESCRICAO", "Prazo", 20, "", false, false},
            {18, "CLIENTE", "LIMITECREDITO", "Limite Crédito", 12, "###,##0.00", false, true},
            {19, "CLIENTE", "DT_ULTVENDA", "Última Venda", 10, "", false, false},
            {20, "CLIENTE", "DT_CADASTRO", "Cadastro", 10, "", false, false},
        });
}

// The letter templates of the client selection's letters.
void tabelaCartas(Esquema &e)
{
    e.tabela(QStringLiteral("CADCARTA"),
             QStringLiteral("CODCARTA CHAR2 NOT NULL, CONSTRAINT PK_CADCARTA PRIMARY KEY (CODCARTA)"),
             {{"NOME", "VARCHAR40"}, {"CARTA", "BLOB50"}, {"RODAPE", "BLOB50"}});
}

// Documents and CEPs stored as typed (with dots, slash, hyphen) become what the client save stores
// now, so that a look-up by digits finds them. Clients that then share a document are listed in
// CLIENTEDOCREPETIDO, each with the first client of that document, for the clerk to resolve: none
// is changed or merged here.
void tabelaDocumentosRepetidos(Esquema &e)
{
    e.tabela(QStringLiteral("CLIENTEDOCREPETIDO"),
             QStringLiteral("CODCLIENTE VARCHAR8 NOT NULL, CONSTRAINT PK_CLIENTEDOCREPETIDO PRIMARY KEY "
                            "(CODCLIENTE)"),
             {{"CGCCPF", "VARCHAR14"}, {"CODCLIENTEPRIMEIRO", "VARCHAR8"}, {"DT_VERIFICACAO", "DATA"}});
}

void normalizaDocumentos(db::Conexao &c)
{
    const auto documento = [](const QString &t) {
        QString d;
        for (const QChar ch : t)
            if (ch.isLetterOrNumber())
                d += ch;
        return d;
    };
    const auto cep = [](const QString &t) {
        QString d;
        for (const QChar ch : t)
            if (ch.isDigit())
                d += ch;
        return d;
    };
    db::Comando altera = c.preparar(
        QStringLiteral("UPDATE CLIENTE SET CGCCPF = :PDOC, CEP = :PCEP, CEPCOB = :PCEPCOB, CEPENT = :PCEPENT "
                       "WHERE CODCLIENTE = :PCOD"));
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT CODCLIENTE, CGCCPF, CEP, CEPCOB, CEPENT FROM CLIENTE"));
    for (const db::Linha &l : r) {
        const auto novo = [&](const char16_t *coluna, const auto &f) -> db::Valor {
            return l.nulo(coluna) ? db::Valor() : db::Valor(f(l.texto(coluna)));
        };
        const db::Valor doc = novo(u"CGCCPF", documento), cepPrincipal = novo(u"CEP", cep),
                        cepCob = novo(u"CEPCOB", cep), cepEnt = novo(u"CEPENT", cep);
        if (documento(l.texto(u"CGCCPF")) == l.texto(u"CGCCPF") && cep(l.texto(u"CEP")) == l.texto(u"CEP") &&
            cep(l.texto(u"CEPCOB")) == l.texto(u"CEPCOB") && cep(l.texto(u"CEPENT")) == l.texto(u"CEPENT"))
            continue;
        altera.bind(u"PDOC", doc)
            .bind(u"PCEP", cepPrincipal)
            .bind(u"PCEPCOB", cepCob)
            .bind(u"PCEPENT", cepEnt)
            .bind(u"PCOD", l.texto(u"CODCLIENTE"));
        altera.executar();
    }
    c.executar(QStringLiteral(
        "INSERT INTO CLIENTEDOCREPETIDO (CODCLIENTE, CGCCPF, CODCLIENTEPRIMEIRO, DT_VERIFICACAO) "
        "SELECT C.CODCLIENTE, C.CGCCPF, "
        "(SELECT MIN(P.CODCLIENTE) FROM CLIENTE P WHERE P.CGCCPF = C.CGCCPF), CURRENT_DATE "
        "FROM CLIENTE C WHERE C.CGCCPF <> '' AND C.CODCLIENTE > "
        "(SELECT MIN(P.CODCLIENTE) FROM CLIENTE P WHERE P.CGCCPF = C.CGCCPF) "
        "AND NOT EXISTS (SELECT 1 FROM CLIENTEDOCREPETIDO R WHERE R.CODCLIENTE = C.CODCLIENTE)"));
}

// The people responsible for clients' contracts, the client selection's "Responsável" criterion.
void tabelaResponsaveis(Esquema &e)
{
    e.tabela(QStringLiteral("RESPONSAVELCLIENTE"),
             QStringLiteral("CODRESPONSAVEL VARCHAR8 NOT NULL, CONSTRAINT PK_RESPONSAVELCLIENTE PRIMARY KEY "
                            "(CODRESPONSAVEL)"),
             {{"NOME", "VARCHAR60"}});
}

std::vector<Passo> passosClientes()
{
    return {
        {QStringLiteral("Clientes_ColunasCliente"), colunasCliente},
        {QStringLiteral("Clientes_Tabelas"), tabelasCliente},
        {QStringLiteral("Clientes_Cep"), tabelaCep},
        {QStringLiteral("Clientes_FotosConsultas"), fotosEConsultas},
        {QStringLiteral("Clientes_ListagemSelecao"), [](Esquema &) {}, colunasSelecaoClientes},
        {QStringLiteral("Clientes_Cartas"), tabelaCartas},
        {QStringLiteral("Clientes_DocumentosSemMascara"), tabelaDocumentosRepetidos, normalizaDocumentos},
        {QStringLiteral("Clientes_Responsaveis"), tabelaResponsaveis},
    };
}

} // namespace dbupdate
