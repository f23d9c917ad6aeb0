#include "security/HashSenha.h"
#include "security/Usuarios.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace seguranca;

namespace {

const QString Sistema = QStringLiteral("PST");

class UsuariosDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        iteracoesHashSenha() = 10;
        cx = banco.conectar();
        cad = std::make_unique<CadastroUsuarios>(*cx, Sistema);
    }

    int conta(const QString &sql, db::ListaParametros p = {})
    {
        return int(cx->consultar(sql, p).primeira().inteiro(u"N"));
    }
    int acessos(const QString &u, const QString &sistema = Sistema)
    {
        return conta(QStringLiteral("SELECT COUNT(*) AS N FROM ACESSOS WHERE USUARIO = :U AND SISTEMAC = :S"),
                     {{QStringLiteral("U"), u}, {QStringLiteral("S"), sistema}});
    }
    QString coluna(const QString &u, const QString &c)
    {
        const db::Resultado r =
            cx->consultar(QStringLiteral("SELECT %1 AS V FROM CADUSUA WHERE USUARIO = :U").arg(c),
                          {{QStringLiteral("U"), u}});
        return r.vazio() ? QStringLiteral("<sem linha>") : r.primeira().texto(u"V").trimmed();
    }
    int tipoGravado(const QString &u)
    {
        const db::Resultado r = cx->consultar(
            QStringLiteral("SELECT TIPOACESSO FROM ACESSOMODULO WHERE USUARIO = :U AND SISTEMAC = 'PST'"),
            {{QStringLiteral("U"), u}});
        return r.vazio() ? -1 : int(r.primeira().inteiro(u"TIPOACESSO"));
    }
    void acesso(const QString &u, const QString &sistema, const QString &opcao, const QString &nivel)
    {
        cx->executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, EXTENSO) "
                                    "VALUES (:U, :S, :O, :N, 'x')"),
                     {{QStringLiteral("U"), u},
                      {QStringLiteral("S"), sistema},
                      {QStringLiteral("O"), opcao},
                      {QStringLiteral("N"), nivel}});
    }

    GravacaoUsuario novo(const QString &u, int tipo, std::vector<LinhaAcesso> grade = {})
    {
        GravacaoUsuario g;
        g.inclusao = true;
        g.dados.usuario = u;
        g.dados.ativo = true;
        g.dados.nome = QStringLiteral("Nome de ") + u;
        g.senha = QStringLiteral("SEGREDO");
        g.tipoAcesso = tipo;
        g.grade = std::move(grade);
        return g;
    }
    GravacaoUsuario alteracao(const QString &u, int tipo, std::vector<LinhaAcesso> grade = {})
    {
        GravacaoUsuario g;
        g.dados = *cad->carrega(u);
        g.tipoAcesso = tipo;
        g.grade = std::move(grade);
        return g;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::unique_ptr<CadastroUsuarios> cad;
};

} // namespace

TEST_F(UsuariosDb, TipoTotalGravaMarcaSemLinhasDeAcesso)
{
    cad->grava(novo(QStringLiteral("ANA"), AcessoTotal));
    EXPECT_EQ(coluna("ANA", "ALFA"), QStringLiteral("84627"));
    EXPECT_EQ(tipoGravado("ANA"), 0);
    EXPECT_EQ(acessos("ANA"), 0);
    // Only the hash is kept; the reversible column stays empty.
    EXPECT_TRUE(FConfereSenha(QStringLiteral("SEGREDO"), coluna("ANA", "SENHAHASH")));
    EXPECT_TRUE(coluna("ANA", "SENHA").isEmpty());
    const DadosUsuario d = *cad->carrega(QStringLiteral("ANA"));
    EXPECT_TRUE(d.temSenha);
    EXPECT_TRUE(d.ativo);
    EXPECT_EQ(d.nome, QStringLiteral("Nome de ANA"));
}

TEST_F(UsuariosDb, TipoTotalAoModuloDaNivelTresEmCadaFolha)
{
    const auto grade = FMontaGradeAcessos({}, AcessoPersonalizado); // all unmarked: kind 1 overrides
    cad->grava(novo(QStringLiteral("BETO"), AcessoTotalModulo, grade));
    EXPECT_EQ(acessos("BETO"), int(grade.size()));
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM ACESSOS WHERE USUARIO = 'BETO' AND NIVELACESS <> '3'"), 0);
    EXPECT_EQ(cx->consultar("SELECT EXTENSO FROM ACESSOS WHERE USUARIO = 'BETO' AND OPCAOMENU = 'CDUSU'")
                  .primeira()
                  .texto(u"EXTENSO"),
              QStringLiteral("Cadastros ->Usuários"));
    EXPECT_TRUE(coluna("BETO", "ALFA").isEmpty());
    EXPECT_EQ(tipoGravado("BETO"), 1);
}

TEST_F(UsuariosDb, PersonalizadoGravaNiveisEApagaLinhaSemMarca)
{
    cad->grava(novo(QStringLiteral("CAIO"), AcessoPersonalizado,
                    {{"a", "CDUSU", 3}, {"b", "CAD00002", 1}, {"c", "CAD00003", 2}}));
    EXPECT_EQ(cad->niveisAcesso("CAIO"),
              (std::map<QString, QString>{{"CDUSU", "3"}, {"CAD00002", "1"}, {"CAD00003", "2"}}));
    // A row left without a mark, or on "Sem Acesso", loses its stored level; others change.
    cad->grava(alteracao("CAIO", AcessoPersonalizado,
                         {{"a", "CDUSU", -1}, {"b", "CAD00002", 0}, {"c", "CAD00003", 3}}));
    EXPECT_EQ(cad->niveisAcesso("CAIO"), (std::map<QString, QString>{{"CAD00003", "3"}}));
}

TEST_F(UsuariosDb, AlteracaoSemSenhaMantemOHash)
{
    cad->grava(novo(QStringLiteral("DORA"), AcessoTotal));
    const QString hash = coluna("DORA", "SENHAHASH");
    GravacaoUsuario g = alteracao("DORA", AcessoTotal);
    g.dados.cargo = QStringLiteral("Caixa");
    cad->grava(g);
    EXPECT_EQ(coluna("DORA", "SENHAHASH"), hash);
    EXPECT_EQ(coluna("DORA", "CARGO"), QStringLiteral("Caixa"));
    g.senha = QStringLiteral("NOVA");
    cad->grava(g);
    EXPECT_TRUE(FConfereSenha(QStringLiteral("NOVA"), coluna("DORA", "SENHAHASH")));
    EXPECT_FALSE(FConfereSenha(QStringLiteral("SEGREDO"), coluna("DORA", "SENHAHASH")));
}

TEST_F(UsuariosDb, ColunasGravadasComoOFormularioMostra)
{
    GravacaoUsuario g = novo(QStringLiteral("EVA"), AcessoTotal);
    g.dados.codVendedor = QStringLiteral("7");
    g.dados.codEmpresa = QStringLiteral("1");
    g.dados.autorizacaoDireta = true; // without "Autoriza Solicitação" it is stored "N"
    g.dados.cancela51 = true;
    g.dados.cancela56 = true;
    g.dados.percDescMax = Decimal::doTexto(u"12.5");
    g.dados.precosAAlterar = QStringLiteral("2/C");
    g.dados.tpVendaAutorizados = QStringLiteral("0001/0003");
    g.dados.digitais[1] = QByteArray("modelo-digital");
    cad->grava(g);
    const DadosUsuario d = *cad->carrega(QStringLiteral("EVA"));
    EXPECT_EQ(d.codVendedor, QStringLiteral("0007"));
    EXPECT_EQ(d.codEmpresa, QStringLiteral("01"));
    EXPECT_EQ(coluna("EVA", "AUTORIZADIRETA"), QStringLiteral("N"));
    EXPECT_EQ(coluna("EVA", "TIPOSPEDIDOCANCELA"), QStringLiteral("51/56/"));
    EXPECT_TRUE(d.cancela51 && !d.cancela55 && d.cancela56);
    EXPECT_EQ(d.percDescMax, Decimal::doTexto(u"12.5"));
    EXPECT_EQ(d.precosAAlterar, QStringLiteral("2/C"));
    EXPECT_EQ(d.tpVendaAutorizados, QStringLiteral("0001/0003"));
    EXPECT_TRUE(d.digitais[0].isEmpty());
    EXPECT_EQ(d.digitais[1], QByteArray("modelo-digital"));
}

TEST_F(UsuariosDb, RecusasDaGravacao)
{
    cad->grava(novo(QStringLiteral("FABIO"), AcessoTotal));
    cx->executar("INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('ADMIN', 'S')");
    struct Caso
    {
        const char *nome;
        std::function<void(GravacaoUsuario &)> muda;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"em branco", [](GravacaoUsuario &g) { g.dados.usuario = "  "; },
         "Usuário não pode ficar em branco!"},
        {"repetido", [](GravacaoUsuario &g) { g.dados.usuario = "fabio"; }, "Usuário já cadastrado!"},
        {"senha vazia", [](GravacaoUsuario &g) { g.senha.clear(); }, "A senha não pode ficar em branco!"},
        {"negativo", [](GravacaoUsuario &g) { g.dados.tempoOcioso = -1; }, "Valor negativo inválido!"},
        {"desconto negativo", [](GravacaoUsuario &g) { g.dados.percMaxDescLiq = Decimal(-1); },
         "Valor negativo inválido!"},
        {"alterar inexistente", [](GravacaoUsuario &g) { g.inclusao = false; }, "Usuário não encontrado!"},
        {"alterar ADMIN",
         [](GravacaoUsuario &g) {
             g.inclusao = false;
             g.dados.usuario = "ADMIN";
         },
         "Usuário ADMIN não pode ser alterado nem excluído!"},
        {"incluir ADMIN", [](GravacaoUsuario &g) { g.dados.usuario = "admin"; }, "Usuário já cadastrado!"},
    };
    for (const Caso &c : casos) {
        GravacaoUsuario g = novo(QStringLiteral("GIL"), AcessoTotal);
        c.muda(g);
        try {
            cad->grava(g);
            ADD_FAILURE() << c.nome << ": gravou";
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), QString::fromUtf8(c.mensagem)) << c.nome;
        }
    }
    EXPECT_FALSE(cad->existe(QStringLiteral("GIL")));
}

TEST_F(UsuariosDb, AdminNaoECriadoPeloCadastro)
{
    // No row yet: the register still does not set its password (the login gives the first one).
    try {
        cad->grava(novo(QStringLiteral("ADMIN"), AcessoTotal));
        ADD_FAILURE() << "gravou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Usuário ADMIN não pode ser alterado nem excluído!"));
    }
    EXPECT_FALSE(cad->existe(QStringLiteral("ADMIN")));
}

TEST_F(UsuariosDb, SenhaUnicaPorUsuario)
{
    cad->grava(novo(QStringLiteral("HUGO"), AcessoTotal));
    EXPECT_TRUE(cad->FVerificaSenha(QStringLiteral("IVO"), QStringLiteral("SEGREDO")).isEmpty());
    cad->senhaUnicaPorUsuario = true;
    EXPECT_EQ(cad->FVerificaSenha(QStringLiteral("IVO"), QStringLiteral("SEGREDO")),
              QStringLiteral("A senha informada já está sendo utilizada por outro usuário!"));
    // The user's own password is not "another user's".
    EXPECT_TRUE(cad->FVerificaSenha(QStringLiteral("hugo"), QStringLiteral("SEGREDO")).isEmpty());
    EXPECT_TRUE(cad->FVerificaSenha(QStringLiteral("IVO"), QStringLiteral("OUTRA")).isEmpty());
}

TEST_F(UsuariosDb, FalhaNoMeioDaGravacaoNaoDeixaNada)
{
    cx->executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('001', 'Venda', 'S')");
    for (const char *etapa : {"tipoacesso", "cadusua", "acessos", "operacoes", "confirmacao"}) {
        SCOPED_TRACE(etapa);
        cad->aoGravar = [&](const QString &e) {
            if (e == QLatin1String(etapa))
                throw std::runtime_error("falha injetada");
        };
        GravacaoUsuario g = novo(QStringLiteral("JOAO"), AcessoPersonalizado, {{"a", "CDUSU", 3}});
        g.operacoes = QStringList{"001"};
        EXPECT_THROW(cad->grava(g), std::runtime_error);
        EXPECT_FALSE(cad->existe(QStringLiteral("JOAO")));
        EXPECT_EQ(tipoGravado("JOAO"), -1);
        EXPECT_EQ(acessos("JOAO"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CDOPERC_CADUSUA"), 0);
        EXPECT_FALSE(cx->emTransacao());
    }
    // An alteration that fails keeps the stored user as it was.
    cad->aoGravar = {};
    cad->grava(novo(QStringLiteral("JOAO"), AcessoPersonalizado, {{"a", "CDUSU", 3}}));
    cad->aoGravar = [](const QString &e) {
        if (e == QLatin1String("confirmacao"))
            throw std::runtime_error("falha injetada");
    };
    GravacaoUsuario g = alteracao("JOAO", AcessoTotal);
    g.dados.cargo = QStringLiteral("Gerente");
    g.senha = QStringLiteral("TROCADA");
    EXPECT_THROW(cad->grava(g), std::runtime_error);
    EXPECT_TRUE(coluna("JOAO", "CARGO").isEmpty());
    EXPECT_TRUE(coluna("JOAO", "ALFA").isEmpty());
    EXPECT_TRUE(FConfereSenha(QStringLiteral("SEGREDO"), coluna("JOAO", "SENHAHASH")));
    EXPECT_EQ(tipoGravado("JOAO"), 2);
}

TEST_F(UsuariosDb, DentroDeTransacaoDoChamadorNaoConfirma)
{
    cx->iniciarTransacao();
    cad->grava(novo(QStringLiteral("KATIA"), AcessoTotal));
    EXPECT_TRUE(cx->emTransacao());
    cx->desfazerTransacao();
    EXPECT_FALSE(cad->existe(QStringLiteral("KATIA")));
}

TEST_F(UsuariosDb, ReplicacaoCopiaSoParaOsMarcados)
{
    cad->grava(
        novo(QStringLiteral("ORIGEM"), AcessoPersonalizado, {{"a", "CDUSU", 3}, {"b", "CAD00002", 1}}));
    cad->grava(novo(QStringLiteral("ALVO"), AcessoTotal));
    cad->grava(novo(QStringLiteral("OUTRO"), AcessoPersonalizado, {{"c", "CAD00003", 2}}));
    acesso("ALVO", "PST", "CAD00005", "3");
    acesso("ALVO", "XYZ", "QUALQUER", "2"); // another system's rows are left alone
    cad->grava(novo(QStringLiteral("MESTRE"), AcessoPersonalizado, {{"c", "CAD00003", 1}}));

    GravacaoUsuario g = alteracao("ORIGEM", AcessoPersonalizado, {{"a", "CDUSU", 2}, {"b", "CAD00002", 1}});
    g.replicarPara = QStringList{"ALVO", "ORIGEM", "MESTRE"};
    cad->grava(g);

    const std::map<QString, QString> esperado{{"CDUSU", "2"}, {"CAD00002", "1"}};
    EXPECT_EQ(cad->niveisAcesso("ORIGEM"), esperado); // marked as its own target, nothing lost
    EXPECT_EQ(cad->niveisAcesso("ALVO"), esperado);
    EXPECT_EQ(acessos("ALVO", "XYZ"), 1);
    EXPECT_TRUE(coluna("ALVO", "ALFA").isEmpty());
    EXPECT_EQ(tipoGravado("ALVO"), 2);
    EXPECT_EQ(cad->niveisAcesso("OUTRO"), (std::map<QString, QString>{{"CAD00003", "2"}}));
    EXPECT_EQ(cad->niveisAcesso("MESTRE"), (std::map<QString, QString>{{"CAD00003", "1"}}));

    // Kind 0 replicated carries the full-rights mark.
    g = alteracao("ORIGEM", AcessoTotal);
    g.replicarPara = QStringList{"OUTRO"};
    cad->grava(g);
    EXPECT_EQ(coluna("OUTRO", "ALFA"), QStringLiteral("84627"));
    EXPECT_EQ(tipoGravado("OUTRO"), 0);
}

TEST_F(UsuariosDb, ListaDeReplicacaoSemAdminMestreNemInativos)
{
    cx->executar("INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('ADMIN', 'S')");
    for (const char *u : {"MESTRE", "ZECA", "BIA"})
        cad->grava(novo(QString::fromLatin1(u), AcessoTotal));
    GravacaoUsuario g = novo(QStringLiteral("LUIS"), AcessoTotal);
    g.dados.ativo = false;
    cad->grava(g);
    EXPECT_EQ(cad->listaReplicacao(), (QStringList{"BIA", "ZECA"}));
}

TEST_F(UsuariosDb, TipoDeAcessoAusenteGravaPersonalizado)
{
    cx->executar("INSERT INTO CADUSUA (USUARIO) VALUES ('VELHO')");
    EXPECT_EQ(tipoGravado("VELHO"), -1);
    EXPECT_EQ(cad->FRetornaTipoAcesso(QStringLiteral("VELHO")), AcessoPersonalizado);
    EXPECT_EQ(tipoGravado("VELHO"), 2);
    cad->grava(alteracao("VELHO", AcessoTotalModulo, FMontaGradeAcessos({}, AcessoTotalModulo)));
    EXPECT_EQ(cad->FRetornaTipoAcesso(QStringLiteral("VELHO")), AcessoTotalModulo);
}

TEST_F(UsuariosDb, ImportacaoProcuraEmQualquerSistema)
{
    acesso("NINA", "XYZ", "QUALQUER", "2");
    EXPECT_TRUE(cad->temAcessos(QStringLiteral("NINA")));
    EXPECT_FALSE(cad->temAcessos(QStringLiteral("NINGUEM")));
    // Rows only in another system: the grid shows no level of this one.
    for (const LinhaAcesso &l : FMontaGradeAcessos(cad->niveisAcesso("NINA"), AcessoPersonalizado))
        EXPECT_EQ(l.nivel, 0);
}

TEST_F(UsuariosDb, OperacoesDoUsuario)
{
    cx->executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('001', 'Venda', 'S')");
    cx->executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('002', 'Revenda', 'S')");
    cx->executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('003', 'Antiga', 'N')");
    cx->executar("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('003', 'OTO')");
    cad->grava(novo(QStringLiteral("OTO"), AcessoTotal));
    GravacaoUsuario g = alteracao("OTO", AcessoTotal);
    g.operacoes = QStringList{"002"};
    cad->grava(g);
    const auto ops = cad->operacoesDoUsuario(QStringLiteral("OTO"));
    ASSERT_EQ(ops.size(), 2u); // the inactive type is not offered
    EXPECT_FALSE(ops[0].marcada);
    EXPECT_TRUE(ops[1].marcada);
    // The inactive type's row went with the rewrite.
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CDOPERC_CADUSUA WHERE USUARIO = 'OTO'"), 1);

    g.operacoes.reset(); // dialog not opened: nothing written
    cad->grava(g);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CDOPERC_CADUSUA WHERE USUARIO = 'OTO'"), 1);
    g.operacoes = QStringList{}; // last mark removed: every row goes
    cad->grava(g);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CDOPERC_CADUSUA WHERE USUARIO = 'OTO'"), 0);
}

TEST_F(UsuariosDb, ExclusaoApagaTodasAsLinhasDoUsuario)
{
    const bool temMeuMenu =
        !cx->consultar("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'MEUMENU'").vazio();
    if (!temMeuMenu)
        cx->executarDireto(
            "CREATE TABLE MEUMENU (USUARIO VARCHAR(10) NOT NULL, SISTEMAC VARCHAR(3) NOT NULL, "
            "OPCAOMENU VARCHAR(8) NOT NULL, EXTENSO VARCHAR(60))");
    cad->grava(novo(QStringLiteral("PAULO"), AcessoPersonalizado, {{"a", "CDUSU", 3}}));
    cad->grava(novo(QStringLiteral("RUI"), AcessoPersonalizado, {{"a", "CDUSU", 3}}));
    acesso("PAULO", "XYZ", "QUALQUER", "2");
    cx->executar(
        "INSERT INTO MEUMENU (USUARIO, SISTEMAC, OPCAOMENU, EXTENSO) VALUES ('PAULO', 'PST', 'CDUSU', 'x')");
    cx->executar("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('001', 'PAULO')");

    for (const char *etapa : {"cadusua", "acessos", "operacoes", "confirmacao"}) {
        SCOPED_TRACE(etapa);
        cad->aoGravar = [&](const QString &e) {
            if (e == QLatin1String(etapa))
                throw std::runtime_error("falha injetada");
        };
        EXPECT_THROW(cad->exclui(QStringLiteral("PAULO")), std::runtime_error);
        EXPECT_TRUE(cad->existe(QStringLiteral("PAULO")));
        EXPECT_EQ(acessos("PAULO") + acessos("PAULO", "XYZ"), 2);
        EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CDOPERC_CADUSUA WHERE USUARIO = 'PAULO'"), 1);
    }
    cad->aoGravar = {};
    cad->exclui(QStringLiteral("paulo"));
    EXPECT_FALSE(cad->existe(QStringLiteral("PAULO")));
    for (const char *t : {"ACESSOS", "ACESSOMODULO", "MEUMENU", "CDOPERC_CADUSUA"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE USUARIO = 'PAULO'").arg(t)), 0)
            << t;
    EXPECT_TRUE(cad->existe(QStringLiteral("RUI")));
    EXPECT_EQ(acessos("RUI"), 1);
}

TEST_F(UsuariosDb, ExclusaoRecusada)
{
    cx->executar("INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('ADMIN', 'S')");
    for (const char *u : {"MESTRE", "SARA"})
        cad->grava(novo(QString::fromLatin1(u), AcessoTotal));
    // Without the operators' table nobody is bound to an operator.
    const bool temOperador =
        !cx->consultar("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'OPERADOR'").vazio();
    if (!temOperador) {
        EXPECT_TRUE(cad->FMotivoNaoExclui(QStringLiteral("SARA")).isEmpty());
    }
    if (!temOperador)
        cx->executarDireto(
            "CREATE TABLE OPERADOR (CODOPERADOR INTEGER DEFAULT 0 NOT NULL, USUARIO VARCHAR(10) NOT "
            "NULL, NOME VARCHAR(50) NOT NULL)");
    cx->executar("INSERT INTO OPERADOR (CODOPERADOR, USUARIO, NOME) VALUES (1, 'SARA', 'Sara')");
    for (const char *u : {"ADMIN", "mestre"}) {
        EXPECT_EQ(cad->FMotivoNaoExclui(QString::fromLatin1(u)),
                  QStringLiteral("Este usuário não pode ser apagado!"));
        EXPECT_THROW(cad->exclui(QString::fromLatin1(u)), shell::ErroNegocio);
    }
    EXPECT_EQ(cad->FMotivoNaoExclui(QStringLiteral("SARA")),
              QStringLiteral("Este usuário está ligado a um operador!"));
    EXPECT_THROW(cad->exclui(QStringLiteral("SARA")), shell::ErroNegocio);
    for (const char *u : {"ADMIN", "MESTRE", "SARA"})
        EXPECT_TRUE(cad->existe(QString::fromLatin1(u)));
}

TEST_F(UsuariosDb, ListaDeAcessosAgrupaUsuarioESistema)
{
    acesso("ANA", "PST", "CDUSU", "3");
    acesso("ANA", "PST", "CAD00002", "1");
    acesso("ANA", "XYZ", "OUTRA", "2");
    acesso("BIA", "PST", "CDUSU", "2");
    const auto linhas = FLinhasListaAcessos(*cx);
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[0], (LinhaImpressa{{0, "ANA"}, {13, "PST"}, {23, "CAD00002"}, {38, "1"}, {48, "x"}}));
    EXPECT_EQ(linhas[1], (LinhaImpressa{{23, "CDUSU"}, {38, "3"}, {48, "x"}}));
    EXPECT_EQ(linhas[2], (LinhaImpressa{{13, "XYZ"}, {23, "OUTRA"}, {38, "2"}, {48, "x"}}));
    EXPECT_EQ(linhas[3].front(), (std::pair<int, QString>{0, "BIA"}));
    EXPECT_EQ(FLinhasListaAcessos(*cx, "ANA", "XYZ").size(), 1u);
}

TEST_F(UsuariosDb, RegraDoServidorNoBancoLocal)
{
    cx->executar("UPDATE PARACAD SET ACESSACADUSUARIOSOMENTESERVIDOR = 'S'");
    // The test database is opened by its file unless a server runs the suite.
    EXPECT_EQ(FVerificaAcessoServidor(*cx).isEmpty(), !teste::BancoTeste::viaServidor());
}

TEST_F(UsuariosDb, RegraDoServidorSemOParametro)
{
    cx->executarDireto("ALTER TABLE PARACAD DROP ACESSACADUSUARIOSOMENTESERVIDOR");
    const QString recusa = FVerificaAcessoServidor(*cx);
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("Parametro não encontrado!\rMotivo: ")))
        << recusa.toStdString();
    EXPECT_TRUE(recusa.endsWith(QStringLiteral("\rAtualize a base de dados!")));
}

// The user typed in the key field, per mode: what is refused, what clears the typing, what is read.
TEST_F(UsuariosDb, ConfereOUsuarioDigitadoPorModo)
{
    cad->grava(novo(QStringLiteral("ANA"), AcessoTotal));
    cx->executar("INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('ADMIN', 'S')");
    struct Caso
    {
        const char *usuario, *modo, *recusa;
        bool limpa, lido;
    };
    const Caso casos[] = {
        {"", "I", "Usuário não pode ficar em branco!", false, false},
        {"", "A", "Usuário não pode ficar em branco!", false, false},
        {"ANA", "I", "Usuário já cadastrado!", true, true},
        {"ADMIN", "I", "Usuário já cadastrado!", true, true},
        {"ADMIN", "A", "Usuário ADMIN não pode ser alterado/excluido!", true, true},
        {"ADMIN", "E", "Usuário ADMIN não pode ser alterado/excluido!", true, true},
        {"BETO", "A", "Usuário não encontrado!", true, false},
        {"BETO", "E", "Usuário não encontrado!", true, false},
        {"BETO", "I", "", false, false},
        {"ANA", "A", "", false, true},
        {"ANA", "E", "", false, true},
    };
    for (const Caso &c : casos) {
        std::optional<DadosUsuario> lido = DadosUsuario{}; // a reading left from before is dropped
        const shell::Recusa r =
            cad->FConfereUsuario(QString::fromUtf8(c.usuario), QString::fromUtf8(c.modo), lido);
        const std::string caso = std::string(c.usuario) + " em " + c.modo;
        EXPECT_EQ(r.texto, QString::fromUtf8(c.recusa)) << caso;
        EXPECT_EQ(r.recusada(), *c.recusa != 0) << caso;
        EXPECT_EQ(r.limpaCampo, c.limpa) << caso;
        if (r.recusada()) {
            EXPECT_EQ(r.tipo, shell::TipoMensagem::Informacao) << caso;
        }
        ASSERT_EQ(lido.has_value(), c.lido) << caso;
        if (lido) {
            EXPECT_EQ(lido->usuario, QString::fromUtf8(c.usuario)) << caso;
        }
    }
}
