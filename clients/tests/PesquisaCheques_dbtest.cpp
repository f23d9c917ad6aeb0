#include "clients/PesquisaCheques.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Senhas.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ConfereRecusa.h"
#include "tests/support/Valores.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

const QString kCpf = QStringLiteral("52998224725");

void cheque(db::Conexao &c, const char *empresa, const char *banco, const char *numero, const char *valor,
            const QString &documento = kCpf, const char *lancado = "N")
{
    c.executar(
        QStringLiteral("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, NOMEBANCO, CODAGEN, CONTA, NUMCHEQUE, "
                       "VLRCHEQUE, CGCCPF, SACADO, LANCADO, CHDEVOLVIDO) VALUES (:E, :B, 'BANCO', '0001', "
                       "'123', :N, :V, :D, 'JOSE SACADO', :L, 'N')"),
        {{QStringLiteral("E"), QString::fromUtf8(empresa)},
         {QStringLiteral("B"), QString::fromUtf8(banco)},
         {QStringLiteral("N"), QString::fromUtf8(numero)},
         {QStringLiteral("V"), D(valor)},
         {QStringLiteral("D"), documento},
         {QStringLiteral("L"), QString::fromUtf8(lancado)}});
}

void filial(db::Conexao &c, const char *codigo, const char *nome, const QString &path)
{
    c.executar(
        QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, PATH) VALUES (:C, :N, :P) "
                       "MATCHING (CODEMPRESA)"),
        {{QStringLiteral("C"), QString::fromUtf8(codigo)},
         {QStringLiteral("N"), QString::fromUtf8(nome)},
         {QStringLiteral("P"), path}});
}

} // namespace

TEST(PesquisaCheques, Documento)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(
        QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'JOSE', :D)"),
        {{QStringLiteral("D"), kCpf}});
    // Two clients with one document: the first is searched, after a warning.
    for (const char *codigo : {"00000003", "00000002"})
        cx->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES (:C, 'MARIA', "
                                    "'11144477735')"),
                     {{QStringLiteral("C"), QString::fromLatin1(codigo)}});
    constexpr auto I = shell::TipoMensagem::Informacao;
    struct Caso
    {
        const char *digitado;
        teste::RecusaEsperada recusa;
        const char *aviso, *mascarado, *cliente;
    } casos[] = {
        {"  ", {"O Cgc/Cpf não pode ficar em branco!", I, "Informação", "CgcCpf"}, "", "", ""},
        {"529.982.247-26", {"Cgc/Cpf inválido", I, "Informação", "CgcCpf"}, "", "", ""},
        {"529.982.247-25", {}, "", "529.982.247-25", "00000001 - JOSE"},
        {"11222333000181", {}, "", "11.222.333/0001-81", "CLIENTE NÃO ENCONTRADO!!!"},
        {"111.444.777-35",
         {},
         "Existem mais de um cliente cadastrado com o Cgc/Cpf digitado!\rO sistema irá pesquisar os dados do "
         "primeiro registro.",
         "111.444.777-35",
         "00000002 - MARIA"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        const DocumentoCheque d = FVerificaDocumentoCheque(*cx, QString::fromUtf8(c.digitado));
        teste::confereRecusa(d, c.recusa);
        if (*c.aviso) {
            ASSERT_EQ(d.avisos.size(), 1u);
            EXPECT_EQ(d.avisos[0].texto, S(c.aviso));
            EXPECT_EQ(d.avisos[0].tipo, I);
            EXPECT_EQ(d.avisos[0].titulo, S("Informação"));
        } else {
            EXPECT_TRUE(d.avisos.empty());
        }
        EXPECT_EQ(d.mascarado, S(c.mascarado));
        EXPECT_EQ(d.cliente, S(c.cliente));
    }
}

TEST(PesquisaCheques, LocalPeloDigitadoEPelosDigitos)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cheque(*cx, "01", "001", "10", "50.00", QStringLiteral("529.982.247-25"));
    cheque(*cx, "01", "001", "11", "60.00");
    cheque(*cx, "01", "001", "12", "70.00", kCpf, "S");
    cheque(*cx, "02", "001", "13", "80.00");
    EXPECT_EQ(FPesquisaChequesLocal(*cx, QStringLiteral("01"), QStringLiteral("529.982.247-25"), kCpf).size(),
              1u);
    const auto v = FPesquisaChequesLocal(*cx, QStringLiteral("01"), kCpf, kCpf);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numCheque, QStringLiteral("11"));
    EXPECT_TRUE(FPesquisaChequesLocal(*cx, QStringLiteral("01"), QStringLiteral("11222333000181"),
                                      QStringLiteral("11222333000181"))
                    .empty());
}

// Two branch databases made like every test database, one path that opens nothing, one branch
// without a path: each cheque is listed once, under the first branch that had it.
TEST(PesquisaCheques, FiliaisJuntadasUmaVez)
{
    teste::BancoTeste principal, filial2, filial3;
    auto cx = principal.conectar();
    filial(*cx, "01", "MATRIZ", principal.parametros().banco);
    filial(*cx, "02", "POSTO DOIS", filial2.parametros().banco);
    filial(*cx, "03", "POSTO TRES", filial3.parametros().banco);
    filial(*cx, "04", "POSTO QUATRO", principal.pasta() + QStringLiteral("/nao_existe.fdb"));
    filial(*cx, "05", "POSTO CINCO", QStringLiteral("  "));
    cheque(*cx, "01", "001", "10", "50.00");
    {
        auto c2 = filial2.conectar();
        filial(*c2, "02", "POSTO DOIS", {});
        cheque(*c2, "02", "001", "10", "50.00"); // the same cheque, seen first in the current branch
        cheque(*c2, "02", "237", "20", "20.00");
        cheque(*c2, "01", "237", "21", "21.00"); // another branch's row in this database
        auto c3 = filial3.conectar();
        cheque(*c3, "03", "341", "30", "30.00");
        cheque(*c3, "03", "341", "31", "31.00", kCpf, "S");
    }
    const CredenciaisFiliais cred = FCredenciaisFiliais(principal.pasta(), principal.parametros());
    QStringList passos;
    const ResultadoPesquisaFiliais r = FPesquisaChequesFiliais(*cx, QStringLiteral("01"), kCpf, cred, {},
                                                               [&](const QString &t) { passos << t; });
    ASSERT_EQ(r.cheques.size(), 3u);
    EXPECT_EQ(r.cheques[0].codEmpresa, QStringLiteral("01"));
    EXPECT_EQ(r.cheques[0].nomeEmpresa, QStringLiteral("MATRIZ"));
    EXPECT_EQ(r.cheques[1].numCheque, QStringLiteral("20"));
    EXPECT_EQ(r.cheques[1].nomeEmpresa, QStringLiteral("POSTO DOIS"));
    EXPECT_EQ(r.cheques[2].numCheque, QStringLiteral("30"));
    EXPECT_EQ(r.falhas, QStringList{QStringLiteral("04 - POSTO QUATRO")});
    EXPECT_EQ(FMensagemFalhasFiliais(r.falhas), S("Não foi possível fazer a(s) conexão(ões) com o(s) "
                                                  "Banco(s) de Dados da(s) filial(ais):\r04 - POSTO "
                                                  "QUATRO"));
    // Neither the current branch nor the one without a path is connected to.
    EXPECT_EQ(passos.filter(QStringLiteral("da filial")).size(), 3);
    EXPECT_TRUE(passos.filter(QStringLiteral("filial 05")).isEmpty());
    EXPECT_TRUE(passos.filter(QStringLiteral("filial 01")).isEmpty());

    // A cancel confirmed at the second question ends the search where it stands.
    int perguntas = 0;
    const ResultadoPesquisaFiliais c =
        FPesquisaChequesFiliais(*cx, QStringLiteral("01"), kCpf, cred, [&] { return ++perguntas == 2; });
    EXPECT_TRUE(c.cancelada);
    EXPECT_EQ(c.cheques.size(), 1u);
    EXPECT_EQ(FMensagemFalhasFiliais({}), QString());
}

TEST(PesquisaCheques, CaminhosDasFiliais)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    filial(*cx, "01", "MATRIZ", {});
    filial(*cx, "02", "POSTO DOIS", {});
    auto v = FCaminhosFiliais(*cx);
    for (CaminhoFilial &c : v)
        if (c.codEmpresa == u"02")
            c.path = QStringLiteral(" servidor:/dados/posto2.fdb ");
    PGravaCaminhosFiliais(*cx, v);
    for (const CaminhoFilial &c : FCaminhosFiliais(*cx))
        EXPECT_EQ(c.path, c.codEmpresa == u"02" ? QStringLiteral("servidor:/dados/posto2.fdb") : QString())
            << c.codEmpresa.toStdString();
}

// The branches' credentials come from Corvane.ini only when no one but its owner may read it.
TEST(PesquisaCheques, CredenciaisFiliaisSoDeArquivoDoDono)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(QStringLiteral("Corvane.ini"));
    db::Conexao::Parametros principal;
    principal.usuario = QStringLiteral("PRINCIPAL");
    principal.senha = QStringLiteral("p1");
    const QString usuario = QStringLiteral("12345678"); // any pairs read back as some text
    const auto dono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    struct Caso
    {
        const char *nome;
        QString texto;
        QFileDevice::Permissions modo;
        bool recusado, doArquivo;
    } casos[] = {
        {"só do dono", QStringLiteral("[ConexaoFiliais]\nUsuario=%1\nEsperaConexao=3\n").arg(usuario), dono,
         false, true},
        {"o grupo lê", QStringLiteral("[ConexaoFiliais]\nUsuario=%1\n").arg(usuario),
         dono | QFileDevice::ReadGroup, true, false},
        {"outros leem a senha", QStringLiteral("[ConexaoFiliais]\nSenha=%1\n").arg(usuario),
         dono | QFileDevice::ReadOther, true, false},
        {"sem credenciais, todos leem", QStringLiteral("[ConexaoFiliais]\nEsperaConexao=3\n"),
         dono | QFileDevice::ReadGroup | QFileDevice::ReadOther, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(ini);
        {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.texto.toUtf8());
        }
        ASSERT_TRUE(QFile::setPermissions(ini, c.modo));
        if (c.recusado) {
            try {
                FCredenciaisFiliais(pasta.path(), principal);
                ADD_FAILURE() << "refused";
            } catch (const shell::ErroNegocio &e) {
                EXPECT_EQ(e.texto(),
                          QStringLiteral("O arquivo %1 guarda senhas e pode ser lido por outros "
                                         "usuários; ele deve ser restrito ao seu dono (chmod 600 %1).")
                              .arg(ini));
            }
            continue;
        }
        const CredenciaisFiliais cred = FCredenciaisFiliais(pasta.path(), principal);
        EXPECT_EQ(cred.usuario, c.doArquivo ? shell::FDesembaralhaIni(usuario) : principal.usuario);
        EXPECT_EQ(cred.senha, principal.senha);
        EXPECT_EQ(cred.esperaConexaoSegundos, 3);
    }
}
