#include "clients/CadClie.h"
#include "clients/CamposCodificados.h"
#include "clients/Verificacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

namespace {

// Two branches and four clients: ABEL (blocked), BARBARA, CABRAL (deactivated) and a code
// beginning with F.
class CadClieTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ') MATCHING "
                 "(CODEMPRESA)",
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL') MATCHING "
                 "(CODEMPRESA)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, FONE, EMAIL, CLIBLOQUEADO, ATIVO, "
                 "PESSOA_FJ, "
                 "CGCCPF, CODCLASCLI, TIPOCLIENTE) VALUES ('00000001', 'ABEL', 'BAR DO ABEL', '3133331234', "
                 "'abel@x.com', 'S', 'S', 'J', '1.222.333/0001', '007', 0)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, FONE, ATIVO, PESSOA_FJ) VALUES "
                 "('00000002', "
                 "'BARBARA', 'LOJA B', '3199991234', 'S', 'F')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, TIPOCLIENTE) VALUES "
                 "('00000003', "
                 "'CABRAL', 'N', 'S', 3)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('F0000001', 'BERNARDO', 'S')",
                 "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('007', 'OURO')",
                 "INSERT INTO CLIENTECONTATOS (CODCLIENTE, CODCLIENTECONTATOS, CONTATO) VALUES ('00000002', "
                 "1, 'ANA')",
                 "INSERT INTO COMPCLIE (CODCLIENTE, USUARIO, DATA_LIB) VALUES ('00000002', 'JOAO', "
                 "'2024-05-02')",
             })
            cx->executarDireto(QString::fromUtf8(sql));
        sessao.UsuarioAtual = QStringLiteral("JOAO");
    }

    QString texto(const char *sql)
    {
        const db::Resultado r = cx->consultar(QString::fromUtf8(sql));
        return r.vazio() ? QStringLiteral("<nada>") : r.primeira().texto(u"V").trimmed();
    }
    QString codigos(const db::Resultado &r)
    {
        QStringList s;
        for (const db::Linha &l : r)
            s << l.texto(u"CODCLIENTE").trimmed();
        return s.join(u',');
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens{true};
    shell::Sessao sessao;
};

TEST_F(CadClieTest, ClienteAvulsoCriadoUmaVez)
{
    EXPECT_TRUE(PGaranteClienteAvulso(*cx));
    EXPECT_EQ(
        texto(
            "SELECT NOME || '|' || NOMEFANTASIA || '|' || ENDERECO || '|' || BAIRRO || '|' || ESTADO || '|' "
            "|| PESSOA_FJ AS V FROM CLIENTE WHERE CODCLIENTE = '00000000'"),
        QStringLiteral("CLIENTE AVULSO|CLIENTE AVULSO|RUA|BAIRRO|MG|F"));
    cx->executar(QStringLiteral("UPDATE CLIENTE SET ENDERECO = 'OUTRA' WHERE CODCLIENTE = '00000000'"));
    EXPECT_FALSE(PGaranteClienteAvulso(*cx));
    EXPECT_EQ(
        texto(
            "SELECT COUNT(*) || ENDERECO AS V FROM CLIENTE WHERE CODCLIENTE = '00000000' GROUP BY ENDERECO"),
        QStringLiteral("1OUTRA")); // left as it was
}

// Two workstations opening the form: the second finds the row the first made.
TEST_F(CadClieTest, ClienteAvulsoComDuasConexoes)
{
    auto outra = banco.conectar();
    cx->iniciarTransacao();
    EXPECT_TRUE(PGaranteClienteAvulso(*cx));
    outra->iniciarTransacao();
    cx->confirmarTransacao();
    EXPECT_FALSE(PGaranteClienteAvulso(*outra));
    outra->confirmarTransacao();
    EXPECT_EQ(texto("SELECT COUNT(*) AS V FROM CLIENTE WHERE CODCLIENTE = '00000000'"), QStringLiteral("1"));
}

TEST_F(CadClieTest, GerenteEAutorizacaoDoLimite)
{
    for (const char *valores : {"'GER', 'S', '84627', 'N'", "'SEMMARCA', 'S', '', 'S'",
                                "'SOMARCA', 'N', '84627', 'S'", "'O''HARA', 'S', '84627', 'S'"})
        cx->executarDireto(
            QStringLiteral("INSERT INTO CADUSUA (USUARIO, GERENTE, ALFA, AUTORIZALIMCLI) VALUES (%1)")
                .arg(QLatin1String(valores)));
    const struct
    {
        const char *usuario;
        bool gerente, limite;
    } casos[] = {{"ADMIN", true, false},    {"mestre", true, false},  {"GER", true, false},
                 {"SEMMARCA", false, true}, {"SOMARCA", false, true}, {"O'HARA", true, true},
                 {"' OR 1=1", false, false}};
    for (const auto &c : casos) {
        EXPECT_EQ(FUsuarioGerente(*cx, S(c.usuario)), c.gerente) << c.usuario;
        EXPECT_EQ(FAutorizaLimCli(*cx, S(c.usuario)), c.limite) << c.usuario;
    }
}

// The installation variant keeps level "2" from altering clients; other levels and variants alter.
TEST_F(CadClieTest, VarianteBloqueiaAlteracaoNoNivel2)
{
    const struct
    {
        const char *variante;
        bool bloqueia;
    } casos[] = {
        {"", false}, {"BloqAltCliNivel2", true}, {"bloqaltclinivel2", true}, {"OutraVariante", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.variante);
        sessao.VariantesInstalacao = QStringList{QString::fromLatin1(c.variante)};
        EXPECT_EQ(FConfiguracaoCadClie(*cx, sessao, QStringLiteral("2")).bloqAltCliNivel2, c.bloqueia);
    }
}

// A client with receivables in the second branch is offered the deactivation; one without
// movements the deletion, with its contacts and complement. Integration and audit rows follow.
TEST_F(CadClieTest, ExclusaoOuDesativacao)
{
    if (cx->executar(QStringLiteral("UPDATE PARACAD SET USARLOG = 'S', USARINTEG = 'S'")) == 0)
        cx->executar(QStringLiteral("INSERT INTO PARACAD (USARLOG, USARINTEG) VALUES ('S', 'S')"));
    sessao.UsarIntegracao = true;
    cx->executarDireto(QStringLiteral(
        "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD) VALUES "
        "('02', '00000001', '55', '1', '01', '1')"));
    EXPECT_TRUE(FClienteTemMovimentos(*cx, QStringLiteral("1")));
    EXPECT_FALSE(FClienteTemMovimentos(*cx, QStringLiteral("2")));
    EXPECT_EQ(PerguntaDesativaCliente, S("Cliente possui movimentos, não podendo assim ser excluído!\rDeseja "
                                         "colocá-lo em situação 'desativado'?"));
    EXPECT_EQ(PerguntaExclusaoCliente, S("Confirma exclusão deste cliente?"));

    // A deletion agreed to for a client moved meanwhile keeps it.
    EXPECT_THROW(PExcluiCliente(*cx, sessao, QStringLiteral("00000001"), ExclusaoCliente::Exclusao),
                 shell::ErroNegocio);
    EXPECT_EQ(texto("SELECT ATIVO AS V FROM CLIENTE WHERE CODCLIENTE = '00000001'"), QStringLiteral("S"));

    EXPECT_EQ(PExcluiCliente(*cx, sessao, QStringLiteral("00000001"), ExclusaoCliente::Desativacao),
              ResultadoExclusao::Desativado);
    EXPECT_EQ(texto("SELECT ATIVO AS V FROM CLIENTE WHERE CODCLIENTE = '00000001'"), QStringLiteral("N"));
    EXPECT_EQ(texto("SELECT LIST(ACAO || CHAVE) AS V FROM MVINTEG WHERE TABELA = 'CLIENTE'"),
              QStringLiteral("A00000001"));
    EXPECT_EQ(texto("SELECT LIST(ACAO || '|' || CHAVE) AS V FROM MOVLOG WHERE NOMETAB = 'CLIENTE'"),
              QStringLiteral("Desativou|00000001"));

    EXPECT_EQ(PExcluiCliente(*cx, sessao, QStringLiteral("2"), ExclusaoCliente::Exclusao),
              ResultadoExclusao::Excluido);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(
        texto("SELECT (SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = '00000002') || (SELECT COUNT(*) FROM "
              "CLIENTECONTATOS WHERE CODCLIENTE = '00000002') || (SELECT COUNT(*) FROM COMPCLIE WHERE "
              "CODCLIENTE = '00000002') AS V FROM RDB$DATABASE"),
        QStringLiteral("000"));
    EXPECT_EQ(
        texto("SELECT LIST(ACAO || CHAVE, ',') AS V FROM (SELECT ACAO, CHAVE FROM MVINTEG WHERE TABELA = "
              "'CLIENTE' ORDER BY CHAVE)"),
        QStringLiteral("A00000001,E00000002"));
}

// Orders count as movements when the orders table exists.
TEST_F(CadClieTest, PedidosSaoMovimentos)
{
    if (cx->consultar(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PEDIDOC'"))
            .vazio())
        cx->executarDireto(
            QStringLiteral("CREATE TABLE PEDIDOC (CODEMPRESA VARCHAR(2), TIPOPEDIDO VARCHAR(2), "
                           "CODPEDIDO VARCHAR(8), CODCLIENTE VARCHAR(8))"));
    auto outra = banco.conectar(); // sees the new table
    outra->executar(
        QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                       "('01', '55', '00000009', '00000003')"));
    EXPECT_TRUE(FClienteTemMovimentos(*outra, QStringLiteral("00000003")));
    EXPECT_FALSE(FClienteTemMovimentos(*outra, QStringLiteral("00000002")));
}

TEST_F(CadClieTest, ExibicaoDoCliente)
{
    const struct
    {
        const char *ativo, *bloqueado, *texto;
    } situacoes[] = {{"S", "S", "(Bloqueado)"},
                     {"N", "N", "(Desativado)"},
                     {"N", "S", "(Bloq./Desat.)"},
                     {"S", "N", ""},
                     {"", "", ""}};
    for (const auto &s : situacoes)
        EXPECT_EQ(FTextoSituacao(S(s.ativo), S(s.bloqueado)), S(s.texto)) << s.ativo << s.bloqueado;

    const auto abel = FMostraDados(*cx, sessao, QStringLiteral("1"));
    ASSERT_TRUE(abel);
    EXPECT_EQ(abel->situacao, QStringLiteral("(Bloqueado)"));
    EXPECT_EQ(abel->campos.at(QStringLiteral("CGCCPF")), QStringLiteral("12223330001"));
    EXPECT_TRUE(abel->juridica);
    EXPECT_EQ(abel->tipoClienteIndice, 7); // 0 - Consumidor
    EXPECT_EQ(abel->chaves.at(QStringLiteral("MostraStatus")), QStringLiteral("007"));
    EXPECT_EQ(abel->descricoes.at(QStringLiteral("MostraStatus")), QStringLiteral("OURO"));
    EXPECT_EQ(abel->chaves.at(QStringLiteral("MostraSegmento")), QStringLiteral("-1"));
    EXPECT_EQ(abel->chaves.at(QStringLiteral("MostraOpCel")), QStringLiteral("-1"));
    EXPECT_EQ(abel->usuarioResponsavel, QString()); // no complement row
    EXPECT_EQ(abel->campos.at(QStringLiteral("EnderecoNfe")), QString());

    const auto barbara = FMostraDados(*cx, sessao, QStringLiteral("00000002"));
    ASSERT_TRUE(barbara);
    EXPECT_EQ(barbara->usuarioResponsavel, S("Usuário responsável:  JOAO - 02/05/2024"));
    EXPECT_EQ(barbara->tipoClienteIndice, -1);
    EXPECT_FALSE(barbara->juridica);
    EXPECT_EQ(FMostraDados(*cx, sessao, QStringLiteral("3"))->tipoClienteIndice, 2); // 3 - MPR
    EXPECT_EQ(FMostraDados(*cx, sessao, QStringLiteral("3"))->situacao, QStringLiteral("(Bloq./Desat.)"));
    EXPECT_FALSE(FMostraDados(*cx, sessao, QStringLiteral("99")));
}

// The coded fields: padded before the look-up, an account must be an integer, a blank passes.
TEST_F(CadClieTest, CamposCodificados)
{
    EXPECT_EQ(camposCodificados().size(), 10u);
    const CampoCodificado *status = campoCodificado(u"CodClasCli");
    ASSERT_TRUE(status);
    EXPECT_EQ(FCodigoLookup(*status, QStringLiteral("7")), QStringLiteral("007"));
    EXPECT_EQ(FDescricaoLookup(*cx, *status, QStringLiteral("7")), QStringLiteral("OURO"));
    EXPECT_EQ(FListaLookup(*cx, *status).size(), 1u);
    EXPECT_EQ(FCodigoLookup(*campoCodificado(u"CtCtBred"), QStringLiteral("12A")), QString());

    TelaCliente t;
    t.modo = QStringLiteral("A");
    const struct
    {
        const char *campo, *valor, *mensagem, *depois;
    } casos[] = {
        {"CodClasCli", "7", "", "007"},
        {"CodClasCli", "8", "Status inválido.", ""},
        {"CtCtBred", "12A", "Conta contábil inválida.", ""},
        {"CtCtBred", "12", "Conta contábil não cadastrada.", ""},
        {"CodSegmento", "", "", ""},
        {"CodRota", " ", "", " "},
    };
    for (const auto &c : casos) {
        t.define(QLatin1String(c.campo), S(c.valor));
        const shell::Recusa r = FValidaPesquisa(*cx, t, QLatin1String(c.campo));
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.campo << " " << c.valor;
        EXPECT_EQ(r.aceita(), !*c.mensagem);
        if (r.limpaCampo)
            t.define(QLatin1String(c.campo), QString());
        EXPECT_EQ(t.texto(QLatin1String(c.campo)), S(c.depois)) << c.campo << " " << c.valor;
    }
}

TEST_F(CadClieTest, PesquisaRapida)
{
    const QString base = FSqlPesquisaCliente(*cx);
    const struct
    {
        TipoFiltroCliente tipo;
        const char *texto, *esperado;
    } casos[] = {
        {TipoFiltroCliente::Contendo, "ab", "00000001,00000003"},
        {TipoFiltroCliente::IniciadoPor, "b", "00000002,F0000001"},
        {TipoFiltroCliente::IniciadoPor, "", "00000001,00000002,F0000001,00000003"}, // all, by name
        {TipoFiltroCliente::EMail, "abel@x.com", "00000001"},
        {TipoFiltroCliente::EMail, "ABEL@X.COM", ""}, // exact
        {TipoFiltroCliente::NomeFantasia, "loja", "00000002"},
        {TipoFiltroCliente::Contendo, "x' OR '1'='1", ""},
        {TipoFiltroCliente::IniciadoPor, "'", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(codigos(FPesquisaRapida(*cx, base, c.tipo, S(c.texto))), S(c.esperado)) << c.texto;

    // A configured base with its own order keeps it, the condition before it.
    const ConsultaRapida q =
        FMontaPesquisaRapida(QStringLiteral("select CODCLIENTE from CLIENTE order by CODCLIENTE desc"),
                             TipoFiltroCliente::Contendo, QStringLiteral("ab"));
    EXPECT_EQ(codigos(cx->consultar(q.sql, {{QStringLiteral("PPESQUISA"), q.valor}})),
              QStringLiteral("00000003,00000001"));
}

TEST_F(CadClieTest, BuscasPorFantasiaFoneEVizinhos)
{
    EXPECT_EQ(FClientePorFantasia(*cx, QStringLiteral("LOJA B")), QStringLiteral("00000002"));
    EXPECT_EQ(FClientePorFantasia(*cx, QStringLiteral("LOJA")), QString());
    // Both phones end in 1234: the exact one is taken, a partial match is none.
    EXPECT_EQ(FClientePorFone(*cx, QStringLiteral("3199991234")), QStringLiteral("00000002"));
    EXPECT_EQ(FClientePorFone(*cx, QStringLiteral("91234")), QString());
    EXPECT_EQ(FClientePorFone(*cx, QStringLiteral("0000001234")), QString());

    const struct
    {
        bool porCodigo;
        const char *codigo, *nome;
        bool proximo;
        const char *esperado;
    } casos[] = {
        {true, "00000001", "", true, "00000002"}, {true, "00000001", "", false, ""},
        {true, "00000003", "", true, ""},         // F0000001 skipped
        {false, "", "BARBARA", true, "00000003"}, // BERNARDO (F...) skipped
        {false, "", "CABRAL", false, "00000002"}, {false, "", "ABEL", false, ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FClienteVizinho(*cx, c.porCodigo, S(c.codigo), S(c.nome), c.proximo), S(c.esperado))
            << c.codigo << c.nome << c.proximo;
}

} // namespace

// The "Ficha Cadastral" button: an application is found by the document's digits when one is on
// screen, else by the client's code.
TEST_F(CadClieTest, FichaCadastralExistente)
{
    cx->executarDireto(
        QStringLiteral("INSERT INTO FICHACADASTRAL (CODFICHA, CODCLIENTE, NOMECLI, CGCCPFCLI) VALUES "
                       "(1, '00000001', 'ABEL', '12345678909')"));
    cx->executarDireto(
        QStringLiteral("INSERT INTO FICHACADASTRAL (CODFICHA, CODCLIENTE, NOMECLI, CGCCPFCLI) VALUES "
                       "(2, '00000002', 'BARBARA', '98765432100')"));
    struct Caso
    {
        const char *documento, *codigo;
        bool existe;
    };
    for (const Caso &c : {Caso{"123.456.789-09", "00000009", true}, Caso{"12345678909", "", true},
                          Caso{"987.654.321-00", "00000009", true}, Caso{"111.111.111-11", "00000001", false},
                          Caso{"", "1", true}, Caso{"   .   .   -  ", "00000002", true},
                          Caso{"", "00000003", false}, Caso{"' OR 1=1 --", "00000001", false}})
        EXPECT_EQ(FExisteFichaCadastral(*cx, QString::fromUtf8(c.documento), QString::fromUtf8(c.codigo)),
                  c.existe)
            << c.documento << " / " << c.codigo;
    EXPECT_EQ(
        FPerguntaNovaFicha(QStringLiteral("ABEL ")),
        QStringLiteral("Não existe ficha cadastral para o cliente \"ABEL\".\rDeseja que o sistema crie uma "
                       "nova ficha com os dados do cliente?"));
}
