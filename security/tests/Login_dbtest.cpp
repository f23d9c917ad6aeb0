#include "security/HashSenha.h"
#include "security/Login.h"
#include "shell/db/Transacoes.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace seguranca;

namespace {

// A small menu: one leaf opening two forms, one opening one, and a "livre" leaf.
const std::vector<shell::ItemMenu> kMenu = {
    {"", "Cadastros1", "C&adastros", "", ""},
    {"Cadastros1", "Cad00002", "&Produtos", "FCdProd;FCdGrupo", ""},
    {"Cadastros1", "Cad00018", "&Clientes", "FCadClie", ""},
    {"", "Utilit", "&Utilitários", "", ""},
    {"Utilit", "Sair2", "Sair", "livre", ""},
};

QDate dia(const char *texto)
{
    return QDate::fromString(QString::fromLatin1(texto), QStringLiteral("dd/MM/yyyy"));
}

class LoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        iteracoesHashSenha() = 1000;
        programa.CodSistema = QStringLiteral("PST");
        shell::PEsvaziaNiveisAcesso();
        cx = banco.conectar();
        cx->executar(QStringLiteral("insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, FILIALATIVA) "
                                    "values ('02', 'Posto Dois', 'MG', 'S')"));
        usuario("ANA", "SEGREDO");
    }

    void usuario(const char *nome, const char *senha, const char *ativo = "S", const char *empresa = "",
                 const char *podeMexerData = "N", const char *alfa = "")
    {
        cx->executar(
            QStringLiteral("insert into CADUSUA (USUARIO, SENHAHASH, ATIVO, CODEMPRESA, PODEMEXERDATA, ALFA) "
                           "values (:U, :H, :A, :E, :D, :L)"),
            {{"U", QString::fromLatin1(nome)},
             {"H", *senha ? FGeraHashSenha(QString::fromLatin1(senha)) : QString()},
             {"A", QString::fromLatin1(ativo)},
             {"E", QString::fromLatin1(empresa)},
             {"D", QString::fromLatin1(podeMexerData)},
             {"L", QString::fromLatin1(alfa)}});
    }
    void nivel(const char *usuario, const char *opcao, const char *nivel)
    {
        cx->executar(QStringLiteral("insert into ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) "
                                    "values (:U, 'PST', :O, :N)"),
                     {{"U", QString::fromLatin1(usuario)},
                      {"O", QString::fromLatin1(opcao)},
                      {"N", QString::fromLatin1(nivel)}});
    }
    static EntradaLogin entrada(const char *usuario, const char *senha, const char *empresa = "01",
                                const char *data = nullptr)
    {
        // The date field shows the server's date unless something else is typed.
        EntradaLogin e;
        e.usuario = QString::fromLatin1(usuario);
        e.senha = QString::fromLatin1(senha);
        e.codEmpresa = QString::fromLatin1(empresa);
        e.dataMov =
            data ? QString::fromLatin1(data) : QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        return e;
    }
    // What the window does with an answer: shows its warnings, then its box; an accepted login's
    // session becomes the program's.
    void mostra(const shell::Recusa &r)
    {
        for (const shell::Aviso &a : r.avisos)
            mensagens.mostrar(a.tipo, a.titulo, a.texto);
        if (r.recusada() && !r.texto.isEmpty())
            mensagens.mostrar(r.tipo, r.titulo, r.texto);
    }
    ResultadoLogin valida(TLogin &login, const EntradaLogin &e)
    {
        const ResultadoLogin r = login.valida(e, programa);
        mostra(r.recusa);
        if (r.desfecho == Desfecho::Aceito)
            programa = r.sessao;
        return r;
    }
    ResultadoLogin confere(TLogin &login, const QString &usuario, const QString &senha)
    {
        const ResultadoLogin r = login.confereTrocaSenha(usuario, senha);
        mostra(r.recusa);
        return r;
    }
    bool recusaTriggers(TLogin &login)
    {
        const shell::Recusa r = login.recusaPorTriggers();
        mostra(r);
        return r.recusada();
    }
    bool defineAdmin(TLogin &login, const QString &senha, const QString &confirmacao)
    {
        const shell::Recusa r = login.definirSenhaAdmin(senha, confirmacao);
        mostra(r);
        return r.aceita();
    }

    int linhasPericxa() const
    {
        return int(
            cx->consultar(QStringLiteral("select count(*) as N from PERICXA")).primeira().inteiro(u"N"));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens;
    shell::Sessao programa; // the program's session, as the window keeps it
};

} // namespace

TEST_F(LoginTest, TriggersDoRazaoAusentesOuInativosImpedemOInicio)
{
    TLogin login(*cx, kMenu);
    EXPECT_FALSE(recusaTriggers(login));
    EXPECT_TRUE(mensagens.textos().isEmpty());

    const struct
    {
        const char *ddl;
        const char *desfaz;
    } casos[] = {
        {"ALTER TRIGGER MVGERAL_AU0 INACTIVE", "ALTER TRIGGER MVGERAL_AU0 ACTIVE"},
        {"ALTER TRIGGER MVGERAL_BI0 INACTIVE", "ALTER TRIGGER MVGERAL_BI0 ACTIVE"},
        {"DROP TRIGGER MVGERAL_AD0", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ddl);
        mensagens.limpa();
        cx->executarDireto(QString::fromLatin1(c.ddl));
        EXPECT_TRUE(FTriggerMvGeralDesativos(*cx));
        EXPECT_TRUE(recusaTriggers(login));
        ASSERT_EQ(mensagens.textos().size(), 1);
        EXPECT_TRUE(mensagens.textos()[0].startsWith(
            QStringLiteral("Atenção!!! Os triggers da MvGeral estão desativados ou não foram criados.\r")));
        if (c.desfaz)
            cx->executarDireto(QString::fromLatin1(c.desfaz));
    }
}

TEST_F(LoginTest, CadaRecusaComSuaMensagemCampoEContagem)
{
    usuario("BIA", "SEGREDO", "N");
    usuario("VELHO", ""); // only the old reversible column: never admitted
    usuario("ADMIN", "MESTRA");
    const struct
    {
        EntradaLogin entrada;
        const char *mensagem;
        CampoLogin foco;
        bool contada;
    } casos[] = {
        {entrada("", "SEGREDO"), "O usuário não pode ficar em branco!", CampoLogin::Usuario, false},
        {entrada("ZECA", "SEGREDO"), "Usuario inválido.", CampoLogin::Usuario, false},
        {entrada("ANA", "ERRADA"), "Senha inválida!", CampoLogin::Senha, true},
        {entrada("ANA", ""), "Senha inválida!", CampoLogin::Senha, true},
        {entrada("VELHO", ""), "Senha inválida!", CampoLogin::Senha, true},
        {entrada("BIA", "SEGREDO"), "Usuário desativado!", CampoLogin::Usuario, true},
        {entrada("BIA", "ERRADA"), "Senha inválida!", CampoLogin::Senha, true},
        {entrada("ANA", "SEGREDO", "9"), "Código de filial ou empresa inválido!", CampoLogin::Filial, false},
        {entrada("ANA", "SEGREDO", ""), "Empresa não pode ficar em branco!", CampoLogin::Filial, false},
        {entrada("ADMIN", "MESTRA", "01", "  /  /    "), "Data de movimento não pode ficar em branco!",
         CampoLogin::DataMov, false},
        {entrada("ADMIN", "MESTRA", "01", "31/02/2010"), "Data de movimento inválida!", CampoLogin::DataMov,
         false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        TLogin login(*cx, kMenu);
        mensagens.limpa();
        const ResultadoLogin r = valida(login, c.entrada);
        EXPECT_EQ(r.desfecho, Desfecho::Recusado);
        EXPECT_EQ(r.foco, c.foco);
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(login.tentativas(), c.contada ? 1 : 0);
        EXPECT_TRUE(programa.UsuarioAtual.isEmpty());
    }

    // A year closing up to three digits is warned of before the refusal.
    {
        TLogin login(*cx, kMenu);
        mensagens.limpa();
        const ResultadoLogin r = valida(login, entrada("ADMIN", "MESTRA", "01", "15/03/2 24"));
        EXPECT_EQ(r.foco, CampoLogin::DataMov);
        EXPECT_EQ(mensagens.textos(), (QStringList{QStringLiteral("Atenção data suspeita:\r15/03/224"),
                                                   QStringLiteral("Data de movimento inválida!")}));
    }

    // On the lock screen the user field is not checked: a user gone since counts as a failure.
    TLogin login(*cx, kMenu);
    EntradaLogin e = entrada("ZECA", "SEGREDO");
    e.usuarioHabilitado = false;
    mensagens.limpa();
    const ResultadoLogin r = valida(login, e);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Usuário inválido!")});
    EXPECT_TRUE(r.limparUsuario && r.limparSenha);
    EXPECT_EQ(login.tentativas(), 1);
}

TEST_F(LoginTest, TrocaDeSenhaContaSuasRecusasComAsDoLogin)
{
    usuario("BIA", "SEGREDO", "N");
    usuario("ADMIN", "MESTRA");
    TLogin login(*cx, kMenu);
    const struct
    {
        const char *usuario, *senha;
        Desfecho desfecho;
        const char *mensagem;
        CampoLogin foco;
    } casos[] = {
        {"ANA", "SEGREDO", Desfecho::Aceito, nullptr, CampoLogin::Nenhum},
        {"ADMIN", "MESTRA", Desfecho::Aceito, nullptr, CampoLogin::Nenhum},
        {"ANA", "ERRADA", Desfecho::Recusado, "Senha inválida!", CampoLogin::Senha},
        {"BIA", "SEGREDO", Desfecho::Recusado, "Usuário desativado!", CampoLogin::Usuario},
        {"ZECA", "SEGREDO", Desfecho::Recusado, "Usuário inválido!", CampoLogin::Usuario},
        {"ADMIN", "ERRADA", Desfecho::Recusado, "Senha inválida!", CampoLogin::Senha},
    };
    int recusas = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + "/" + c.senha);
        mensagens.limpa();
        const ResultadoLogin r = confere(login, QString::fromLatin1(c.usuario), QString::fromLatin1(c.senha));
        EXPECT_EQ(r.desfecho, c.desfecho);
        EXPECT_EQ(r.foco, c.foco);
        EXPECT_EQ(mensagens.textos(),
                  c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
        recusas += c.desfecho == Desfecho::Recusado;
        EXPECT_EQ(login.tentativas(), recusas);
    }
    // Four refusals at the picture: the next wrong password at "&Ok" is the fifth of the run.
    mensagens.limpa();
    EXPECT_EQ(valida(login, entrada("ANA", "ERRADA")).desfecho, Desfecho::Encerrar);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Você não tem permissão para usar o sistema!")});
    EXPECT_TRUE(programa.UsuarioAtual.isEmpty());
}

TEST_F(LoginTest, QuintaFalhaDaExecucaoEncerraMesmoDepoisDeUmLoginBom)
{
    TLogin login(*cx, kMenu);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(valida(login, entrada("ANA", "ERRADA")).desfecho, Desfecho::Recusado);
    EXPECT_EQ(valida(login, entrada("ANA", "SEGREDO")).desfecho, Desfecho::Aceito);
    mensagens.limpa();
    EXPECT_EQ(valida(login, entrada("ANA", "ERRADA")).desfecho, Desfecho::Encerrar);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Você não tem permissão para usar o sistema!")});
}

TEST_F(LoginTest, LoginAceitoDefineASessao)
{
    cx->executar(QStringLiteral("update CADUSUA set TEMPOOCIOSO = 5 where USUARIO = 'ANA'"));
    TLogin login(*cx, kMenu);
    EXPECT_EQ(login.nomeEmpresa(), QStringLiteral("CorvanePosto"));
    EXPECT_EQ(login.dataServidor(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));

    // A user who may not change the date works on the server's date whatever was typed.
    ResultadoLogin r = valida(login, entrada(" ANA ", "SEGREDO", "1", "10/05/2010"));
    ASSERT_EQ(r.desfecho, Desfecho::Aceito);
    EXPECT_TRUE(r.recusa.aceita());                        // its messages are warnings, never a refusal's box
    EXPECT_EQ(r.sessao.CodSistema, QStringLiteral("PST")); // what the login does not set stays
    EXPECT_EQ(r.codEmpresa, QStringLiteral("01"));
    EXPECT_EQ(r.tempoOciosoMs, 300000);
    EXPECT_EQ(programa.UsuarioAtual, QStringLiteral("ANA"));
    EXPECT_EQ(programa.CodEmpresaAtual, QStringLiteral("01"));
    EXPECT_EQ(programa.DataMovAtual, login.dataServidor());
    EXPECT_EQ(programa.NomeFilialAtual, QStringLiteral("Matriz"));
    EXPECT_TRUE(mensagens.textos().contains(QStringLiteral(
        "Atualize o cadastro da filial.\rFalta informar: CNPJ, Endereço e Código da Cidade.")));

    usuario("ADMIN", "MESTRA");
    r = valida(login, entrada("ADMIN", "MESTRA", "2", "10/05/2010"));
    ASSERT_EQ(r.desfecho, Desfecho::Aceito);
    EXPECT_EQ(r.dataMov, QStringLiteral("10/05/2010"));
    EXPECT_EQ(programa.DataMovAtual, QStringLiteral("10/05/2010"));
    EXPECT_EQ(programa.CodEmpresaAtual, QStringLiteral("02"));
    EXPECT_EQ(programa.UFFilialAtual, QStringLiteral("MG"));
    EXPECT_EQ(r.tempoOciosoMs, 0);
}

// The notice of an incomplete branch names what its register lacks, and a complete one says nothing.
TEST_F(LoginTest, FilialIncompletaDizOQueFalta)
{
    struct Caso
    {
        const char *cgc, *endereco, *cidade, *esperado;
    };
    const Caso casos[] = {
        {"11222333000181", "RUA A", "", "Atualize o cadastro da filial.\rFalta informar: Código da Cidade."},
        {"", "RUA A", "", "Atualize o cadastro da filial.\rFalta informar: CNPJ e Código da Cidade."},
        {"11222333000181", "RUA A", "00001", nullptr},
    };
    for (const Caso &k : casos) {
        cx->executar(QStringLiteral("update FILIAIS set CGC = :C, ENDERECO = :E, CODCIDADE = :D "
                                    "where CODEMPRESA = '01'"),
                     {{"C", QString::fromLatin1(k.cgc)},
                      {"E", QString::fromLatin1(k.endereco)},
                      {"D", QString::fromLatin1(k.cidade)}});
        mensagens.limpa();
        TLogin login(*cx, kMenu);
        const ResultadoLogin r = valida(login, entrada("ANA", "SEGREDO"));
        ASSERT_EQ(r.desfecho, Desfecho::Aceito) << k.cidade;
        const QStringList filial =
            mensagens.textos().filter(QStringLiteral("Atualize o cadastro da filial."));
        EXPECT_EQ(filial, k.esperado ? QStringList{QString::fromUtf8(k.esperado)} : QStringList{}) << k.cgc;
        EXPECT_EQ(r.atualizarFilial, k.esperado != nullptr);
    }
}

TEST_F(LoginTest, FilialDoUsuarioOuDaEstacaoValeSobreODigitado)
{
    usuario("BETO", "SEGREDO", "S", "02");
    TLogin login(*cx, kMenu);
    EstadoUsuario estado;
    ASSERT_TRUE(login.verificaUsuario(QStringLiteral("BETO"), &estado).ok());
    EXPECT_EQ(estado.codEmpresa, QStringLiteral("02"));
    EXPECT_FALSE(estado.filialHabilitada);
    ASSERT_EQ(valida(login, entrada("BETO", "SEGREDO", "01")).desfecho, Desfecho::Aceito);
    EXPECT_EQ(programa.CodEmpresaAtual, QStringLiteral("02"));

    cx->executar(QStringLiteral("update PARACAD set ACESSOFILIALLOCAL = 1, FILIALLOCAL = '02'"));
    ASSERT_TRUE(login.verificaUsuario(QStringLiteral("ANA"), &estado).ok());
    EXPECT_FALSE(estado.filialHabilitada);
    ASSERT_EQ(valida(login, entrada("ANA", "SEGREDO", "01")).desfecho, Desfecho::Aceito);
    EXPECT_EQ(programa.CodEmpresaAtual, QStringLiteral("02"));

    // A user bound to a branch that is no longer active is refused.
    cx->executar(QStringLiteral("update PARACAD set ACESSOFILIALLOCAL = 0"));
    cx->executar(QStringLiteral("update FILIAIS set FILIALATIVA = 'N' where CODEMPRESA = '02'"));
    login.recarrega();
    mensagens.limpa();
    EXPECT_EQ(valida(login, entrada("BETO", "SEGREDO", "01")).desfecho, Desfecho::Recusado);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código da filial inválido.")});
}

TEST_F(LoginTest, SemFilialAtivaTrabalhaNaFilial00)
{
    cx->executar(QStringLiteral("update FILIAIS set FILIALATIVA = 'N'"));
    TLogin login(*cx, kMenu);
    EXPECT_TRUE(login.filiais().empty());
    ASSERT_EQ(valida(login, entrada("ANA", "SEGREDO", "")).desfecho, Desfecho::Aceito);
    EXPECT_EQ(programa.CodEmpresaAtual, QStringLiteral("00"));
}

TEST_F(LoginTest, PeriodoDeCaixaAndaComADataENuncaVolta)
{
    usuario("ADMIN", "MESTRA");
    // Only the current branch first: the column that extends the period to every branch goes.
    if (shell::FExisteCampo(*cx, QStringLiteral("PARACAD"), QStringLiteral("TIPODOCTOSF")))
        cx->executarDireto(QStringLiteral("ALTER TABLE PARACAD DROP TIPODOCTOSF"));
    TLogin login(*cx, kMenu);
    // Without automatic periods nothing is written.
    cx->executar(QStringLiteral("update PARACXA set PERLANCAUT = 'N'"));
    ASSERT_EQ(valida(login, entrada("ADMIN", "MESTRA", "01", "10/05/2010")).desfecho, Desfecho::Aceito);
    EXPECT_EQ(linhasPericxa(), 0);

    cx->executar(
        QStringLiteral("update PARACXA set PERLANCAUT = 'S', DIASANTERIORES = 2, DIASPOSTERIORES = 0"));
    const auto periodo = [&] {
        const db::Linha l =
            cx->consultar(QStringLiteral("select DATAINI, DATAFIM from PERICXA where CODEMPRESA = '01'"))
                .primeira();
        return std::pair{l.data(u"DATAINI"), l.data(u"DATAFIM")};
    };
    const struct
    {
        const char *data, *ini, *fim;
    } casos[] = {
        {"10/05/2010", "08/05/2010", "10/05/2010"},
        {"01/05/2010", "08/05/2010", "10/05/2010"}, // before DataIni: unchanged
        {"12/05/2010", "10/05/2010", "12/05/2010"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.data);
        mensagens.limpa();
        ASSERT_EQ(valida(login, entrada("ADMIN", "MESTRA", "01", c.data)).desfecho, Desfecho::Aceito);
        EXPECT_EQ(periodo(), std::pair(dia(c.ini), dia(c.fim)));
        EXPECT_TRUE(mensagens.textos().contains(QStringLiteral(
            "Atenção!!! O saldo de caixa desta filial não foi encontrado. Efetuar seu cadastramento.")));
    }
    EXPECT_EQ(linhasPericxa(), 1);

    // With an initial balance no warning; with TipoDoctosF every active branch gets the period.
    cx->executar(QStringLiteral("insert into SALDOST (CODEMPRESA, DATASALDO, SALDO, SALDOINICIAL) "
                                "values ('01', '2010-01-01', 0, 'S')"));
    cx->executarDireto(QStringLiteral("ALTER TABLE PARACAD ADD TIPODOCTOSF VARCHAR(2)"));
    mensagens.limpa();
    ASSERT_EQ(valida(login, entrada("ADMIN", "MESTRA", "01", "13/05/2010")).desfecho, Desfecho::Aceito);
    EXPECT_TRUE(mensagens.textos().filter(QStringLiteral("saldo de caixa")).isEmpty());
    EXPECT_EQ(linhasPericxa(), 2);
    EXPECT_EQ(cx->consultar(QStringLiteral("select DATAINI from PERICXA where CODEMPRESA = '02'"))
                  .primeira()
                  .data(u"DATAINI"),
              dia("11/05/2010"));
}

// A new database's first login opens the branch's period: a week before the movement date to the
// day after, so that a first invoice finds its date inside it.
TEST_F(LoginTest, BancoNovoAbreOPeriodoDeCaixaNoPrimeiroLogin)
{
    usuario("ADMIN", "MESTRA");
    TLogin login(*cx, kMenu);
    ASSERT_EQ(valida(login, entrada("ADMIN", "MESTRA", "01", "10/05/2010")).desfecho, Desfecho::Aceito);
    const db::Linha l =
        cx->consultar(QStringLiteral("select DATAINI, DATAFIM from PERICXA where CODEMPRESA = '01'"))
            .primeira();
    EXPECT_EQ(l.data(u"DATAINI"), dia("03/05/2010"));
    EXPECT_EQ(l.data(u"DATAFIM"), dia("11/05/2010"));
}

TEST_F(LoginTest, ParametrosDeCaixaAusentesAvisamEOLoginSegue)
{
    cx->executarDireto(QStringLiteral("DROP TABLE PARACXA"));
    TLogin login(*cx, kMenu);
    EXPECT_EQ(valida(login, entrada("ANA", "SEGREDO")).desfecho, Desfecho::Aceito);
    EXPECT_TRUE(
        mensagens.textos().contains(QStringLiteral("Atenção!!! Executar a atualização da base de dados.")));
}

TEST_F(LoginTest, PassoDeAcessoPelosNiveisDoUsuario)
{
    usuario("CAIO", "SEGREDO");
    nivel("CAIO", "CAD00002", "1");
    nivel("CAIO", "CAD00018", "0");
    TLogin login(*cx, kMenu);
    const ResultadoLogin r = valida(login, entrada("CAIO", "SEGREDO"));
    ASSERT_EQ(r.desfecho, Desfecho::Aceito);
    for (const char *ligado : {"Cad00002", "Cadastros1"})
        EXPECT_TRUE(r.acesso.habilitadoItem(QLatin1String(ligado))) << ligado;
    for (const char *desligado : {"Cad00018", "Sair2", "Utilit"})
        EXPECT_FALSE(r.acesso.habilitadoItem(QLatin1String(desligado))) << desligado;
    // One hint naming two forms: one level row for each.
    EXPECT_EQ(shell::FNivelAcessoNome(QStringLiteral("FCDPROD")), QStringLiteral("1"));
    EXPECT_EQ(shell::FNivelAcessoNome(QStringLiteral("FCDGRUPO")), QStringLiteral("1"));
    EXPECT_EQ(shell::FNivelAcessoNome(QStringLiteral("FCADCLIE")), QStringLiteral("0"));

    // The full-rights mark opens everything.
    usuario("DANI", "SEGREDO", "S", "", "N", shell::MarcaAcessoTotal);
    const ResultadoLogin total = valida(login, entrada("DANI", "SEGREDO"));
    for (const shell::ItemMenu &i : kMenu)
        EXPECT_TRUE(total.acesso.habilitadoItem(QString::fromUtf8(i.nome))) << i.nome;
    EXPECT_EQ(shell::FNivelAcessoNome(QStringLiteral("FCadClie")), QStringLiteral("3"));
}

TEST_F(LoginTest, ItemDeMenuMalConfiguradoEncerraQuandoOUsuarioPodeUsalo)
{
    const std::vector<shell::ItemMenu> longo = {
        {"", "Cadastros1", "C&adastros", "", ""},
        {"Cadastros1", "Cad00018x", "&Clientes", "FCadClie", ""},
    };
    const std::vector<shell::ItemMenu> semDica = {
        {"", "Cadastros1", "C&adastros", "", ""},
        {"Cadastros1", "Cad00018", "&Clientes", "", ""},
        {"Cadastros1", "Sep1", "-", "", ""},
    };
    const struct
    {
        const std::vector<shell::ItemMenu> *arvore;
        const char *mensagem;
    } casos[] = {
        {&longo, "O item de menu Cad00018x: &Clientes possui mais de 8 caracteres.\rAltere esse item para "
                 "iniciar o sistema."},
        {&semDica,
         "O item de menu Cad00018: &Clientes Está sem o hint definido.\r Preencha o campo hint com o "
         "nome do form."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        mensagens.limpa();
        // A user without a level on the item passes.
        TLogin comAna(*cx, *c.arvore);
        EXPECT_EQ(valida(comAna, entrada("ANA", "SEGREDO")).desfecho, Desfecho::Aceito);
        mensagens.limpa();
        EXPECT_THROW(FPassoAcessoLogin(
                         *c.arvore, [](const QString &) { return QString(); }, true),
                     ErroItemMenu);
        usuario("ADMIN", "MESTRA");
        TLogin comAdmin(*cx, *c.arvore);
        EXPECT_EQ(valida(comAdmin, entrada("ADMIN", "MESTRA")).desfecho, Desfecho::Encerrar);
        EXPECT_TRUE(mensagens.textos().contains(QString::fromUtf8(c.mensagem)));
        EXPECT_TRUE(programa.UsuarioAtual.isEmpty() || programa.UsuarioAtual == QLatin1String("ANA"));
        cx->executar(QStringLiteral("delete from CADUSUA where USUARIO = 'ADMIN'"));
    }
    // The program's own menu passes with every right.
    EXPECT_NO_THROW(FPassoAcessoLogin(
        shell::FArvoreMenu(), [](const QString &) { return QString(); }, true));
}

TEST_F(LoginTest, PrimeiroInicioPedeASenhaDoAdmin)
{
    TLogin login(*cx, kMenu);
    ASSERT_TRUE(login.precisaSenhaAdmin());
    const struct
    {
        const char *senha, *confirmacao, *mensagem;
    } recusas[] = {
        {"", "", "Nova Senha não pode ficar em Branco !!!"},
        {"NOVA", " ", "Senha de Confirmação não pode ficar em Branco !!!"},
        {"NOVA", "NOVO", "Senha de Confirmação diferente da Nova Senha !!!"},
    };
    for (const auto &c : recusas) {
        mensagens.limpa();
        EXPECT_FALSE(defineAdmin(login, QString::fromLatin1(c.senha), QString::fromLatin1(c.confirmacao)));
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    EXPECT_TRUE(login.precisaSenhaAdmin());

    ASSERT_TRUE(defineAdmin(login, QStringLiteral("NOVA"), QStringLiteral("NOVA")));
    EXPECT_FALSE(login.precisaSenhaAdmin());
    const db::Linha admin =
        cx->consultar(QStringLiteral("select SENHA, SENHAHASH, ATIVO from CADUSUA where USUARIO = 'ADMIN'"))
            .primeira();
    EXPECT_TRUE(admin.texto(u"SENHA").isEmpty());
    EXPECT_FALSE(admin.texto(u"SENHAHASH").contains(QStringLiteral("NOVA")));
    EXPECT_EQ(admin.texto(u"ATIVO"), QStringLiteral("S"));
    EXPECT_EQ(valida(login, entrada("ADMIN", "NOVA")).desfecho, Desfecho::Aceito);

    // An ADMIN row of an older database, without a hash: asked again, the row kept and its
    // reversible password cleared.
    cx->executar(QStringLiteral("update CADUSUA set SENHAHASH = NULL, NOME = 'Chefe', "
                                "SENHA = '049049049032032032032032' where USUARIO = 'ADMIN'"));
    ASSERT_TRUE(login.precisaSenhaAdmin());
    ASSERT_TRUE(defineAdmin(login, QStringLiteral("OUTRA"), QStringLiteral("OUTRA")));
    const db::Linha antiga =
        cx->consultar(QStringLiteral("select NOME, SENHA from CADUSUA where USUARIO = 'ADMIN'")).primeira();
    EXPECT_EQ(antiga.texto(u"NOME"), QStringLiteral("Chefe"));
    EXPECT_TRUE(antiga.nulo(u"SENHA"));
}

TEST_F(LoginTest, MascaraContabilGeralOuDaFilial)
{
    if (!shell::FExisteCampo(*cx, QStringLiteral("FILIAIS"), QStringLiteral("MASCARACTB")))
        cx->executarDireto(QStringLiteral("ALTER TABLE FILIAIS ADD MASCARACTB VARCHAR(20)"));
    cx->executar(QStringLiteral("update FILIAIS set MASCARACTB = '#.##' where CODEMPRESA = '01'"));
    cx->executar(QStringLiteral("delete from PARACTB"));
    cx->executar(
        QStringLiteral("insert into PARACTB (MASCARACTB, CONTASPORFILIAL) values ('##.##.###', 'N')"));
    TLogin login(*cx, kMenu);
    ASSERT_EQ(valida(login, entrada("ANA", "SEGREDO")).desfecho, Desfecho::Aceito);
    EXPECT_EQ(programa.MascaraContas, QStringLiteral("##.##.###"));
    EXPECT_FALSE(programa.ContasPorFilialAtivo);

    cx->executar(QStringLiteral("update PARACTB set CONTASPORFILIAL = 'S'"));
    ASSERT_EQ(valida(login, entrada("ANA", "SEGREDO")).desfecho, Desfecho::Aceito);
    EXPECT_EQ(programa.MascaraContas, QStringLiteral("#.##"));
    EXPECT_TRUE(programa.ContasPorFilialAtivo);
}

TEST_F(LoginTest, IdentificadoPelaDigitalDispensaSoASenha)
{
    usuario("BIA", "SEGREDO", "N");
    TLogin login(*cx, kMenu);
    EntradaLogin e = entrada("BIA", "");
    e.porDigital = true;
    EXPECT_EQ(valida(login, e).desfecho, Desfecho::Recusado);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Usuário desativado!")});
    e.usuario = QStringLiteral("ANA");
    EXPECT_EQ(valida(login, e).desfecho, Desfecho::Aceito);
    EXPECT_EQ(programa.UsuarioAtual, QStringLiteral("ANA"));
}
