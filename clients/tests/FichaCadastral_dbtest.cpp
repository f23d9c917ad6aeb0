#include "clients/FichaCadastral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>

using namespace clientes;

namespace {

QStringList textos(const std::vector<shell::Aviso> &avisos)
{
    QStringList t;
    for (const shell::Aviso &a : avisos)
        t << a.texto;
    return t;
}

const QString kCpf = QStringLiteral("52998224725");
constexpr int kAnoBase = 0; // every two-digit year in the 1900s

FichaModelo ficha(const QString &cpf = kCpf)
{
    FichaModelo f;
    f.valores[QStringLiteral("NOMECLI")] = QStringLiteral("JOSE DA SILVA");
    f.valores[QStringLiteral("CGCCPFCLI")] = cpf;
    f.valores[QStringLiteral("ENDERECORESCLI")] = QStringLiteral("RUA A, 10");
    f.valores[QStringLiteral("BAIRRORESCLI")] = QStringLiteral("CENTRO");
    f.valores[QStringLiteral("UFRESCLI")] = QStringLiteral("MG");
    f.valores[QStringLiteral("CEPRESCLI")] = QStringLiteral("30100000");
    f.valores[QStringLiteral("CELULARCLI")] = QStringLiteral("3199998888");
    f.valores[QStringLiteral("DATANASCIMENTOCLI")] = QStringLiteral("01/02/1980");
    f.valores[QStringLiteral("RENDACLI")] = D("2500.50");
    return f;
}

class FichaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = QStringLiteral("01");
        sessao.UsuarioAtual = QStringLiteral("ADMIN");
    }

    FichaModelo inclui(FichaModelo f)
    {
        const ResultadoFicha r = FValidaFicha(*cx, f, QStringLiteral("I"), {}, kAnoBase);
        EXPECT_TRUE(r.ok()) << r.recusa.texto.toStdString();
        PGravaFicha(*cx, sessao, f, true);
        return f;
    }

    db::Linha cliente(const QString &cod)
    {
        return cx
            ->consultar(QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :C"),
                        {{QStringLiteral("C"), cod}})
            .primeira();
    }

    shell::MensageiroGravador mensagens{true};
    shell::Sessao sessao;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST(FichaCelular, DaFichaParaOCliente)
{
    struct Caso
    {
        const char *celular;
        std::optional<QString> prefixo, numero;
    } casos[] = {
        {"3199998888", QStringLiteral("31"), QStringLiteral("99998888")},
        {"99998888", std::nullopt, QStringLiteral("99998888")},
        {"999988887", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Caso &c : casos) {
        const CelularCliente r = FCelularDaFicha(QLatin1String(c.celular));
        EXPECT_EQ(r.prefixo, c.prefixo) << c.celular;
        EXPECT_EQ(r.numero, c.numero) << c.celular;
    }
    EXPECT_EQ(FCelularDoCliente(QStringLiteral("031"), QStringLiteral("99998888")),
              QStringLiteral("3199998888"));
    EXPECT_EQ(FCelularDoCliente(QStringLiteral("31"), QStringLiteral("99998888")),
              QStringLiteral("3199998888"));
    EXPECT_EQ(FCelularDoCliente(QStringLiteral("0031"), QStringLiteral("99998888")),
              QStringLiteral("3199998888"));
    EXPECT_EQ(FCelularDoCliente(QString(), QStringLiteral("99998888")), std::nullopt);
}

TEST_F(FichaTest, NovaFichaCriaOClienteNumaTransacao)
{
    EXPECT_EQ(FProximoCodFicha(*cx), 1);
    const FichaModelo f = inclui(ficha());
    EXPECT_EQ(f.codFicha, 1);
    ASSERT_FALSE(f.codCliente.isEmpty());
    ASSERT_EQ(f.avisos.size(), 1u); // the new client's code, for the form
    EXPECT_EQ(f.avisos[0].texto, S("O código deste cliente é ") + f.codCliente);
    const db::Linha c = cliente(f.codCliente);
    EXPECT_EQ(c.texto(u"NOME"), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(c.texto(u"PESSOA_FJ"), QStringLiteral("F"));
    EXPECT_EQ(c.texto(u"PREFIXCELULAR"), QStringLiteral("31"));
    EXPECT_EQ(c.texto(u"CELULAR"), QStringLiteral("99998888"));
    EXPECT_EQ(c.texto(u"ENDERECOCOB"), QStringLiteral("RUA A, 10"));
    EXPECT_EQ(c.texto(u"CEPENT"), QStringLiteral("30100000"));
    EXPECT_EQ(c.data(u"DT_NASCIMENTO"), QDate(1980, 2, 1));
    const auto lida = FCarregaFicha(*cx, f.codCliente);
    ASSERT_TRUE(lida);
    EXPECT_EQ(db::paraDecimal(lida->valores.at(QStringLiteral("RENDACLI"))), D("2500.50"));
    EXPECT_TRUE(db::ehNulo(lida->valores.at(QStringLiteral("DTEXPDOCCLI")))); // blank date: null
    ASSERT_TRUE(FCarregaFichaDoDocumento(*cx, QStringLiteral("529.982.247-25")));
    EXPECT_EQ(FCarregaFichaDoDocumento(*cx, QStringLiteral("529.982.247-25"))->codFicha, 1);

    // A CNPJ already a client's is linked to it and leaves the client as it was.
    cx->executar(
        QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000500', 'EMPRESA X', "
                       "'11222333000181')"));
    FichaModelo pj = ficha(QStringLiteral("11.222.333/0001-81"));
    pj.valores[QStringLiteral("NOMECLI")] = QStringLiteral("OUTRO NOME");
    pj = inclui(pj);
    EXPECT_EQ(pj.codCliente, QStringLiteral("00000500"));
    EXPECT_TRUE(pj.avisos.empty());
    EXPECT_EQ(pj.codFicha, 2);
    EXPECT_EQ(cliente(QStringLiteral("00000500")).texto(u"NOME"), QStringLiteral("EMPRESA X"));

    // The number follows the highest even after one in between is deleted.
    EXPECT_TRUE(FRecusaExclusaoFicha(f).aceita());
    EXPECT_EQ(FRecusaExclusaoFicha(FichaModelo{}).texto, S("Não há cliente selecionado para exclusão."));
    EXPECT_EQ(PerguntaExclusaoFicha, S("Confirma a exclusão?"));
    PExcluiFicha(*cx, f);
    EXPECT_EQ(FProximoCodFicha(*cx), 3);
    EXPECT_EQ(cliente(f.codCliente).texto(u"NOME"), QStringLiteral("JOSE DA SILVA")); // the client stays
}

TEST_F(FichaTest, AlteracaoLevaOsDadosAoCliente)
{
    FichaModelo f = inclui(ficha());
    f.valores[QStringLiteral("NOMECLI")] = QStringLiteral("JOSE DA SILVA SAURO");
    f.valores[QStringLiteral("CELULARCLI")] = QStringLiteral("88887777");
    ASSERT_TRUE(FValidaFicha(*cx, f, QStringLiteral("A"), {}, kAnoBase).ok());
    PGravaFicha(*cx, sessao, f, false);
    const db::Linha c = cliente(f.codCliente);
    EXPECT_EQ(c.texto(u"NOME"), QStringLiteral("JOSE DA SILVA SAURO"));
    EXPECT_EQ(c.texto(u"CELULAR"), QStringLiteral("88887777"));
    EXPECT_EQ(c.texto(u"PREFIXCELULAR"), QStringLiteral("31")); // left as it was

    // The client gone: the application is saved and the user told.
    cx->executar(QStringLiteral("DELETE FROM CLIENTE WHERE CODCLIENTE = :C"),
                 {{QStringLiteral("C"), f.codCliente}});
    mensagens.limpa();
    PGravaFicha(*cx, sessao, f, false);
    ASSERT_EQ(f.avisos.size(), 1u);
    EXPECT_EQ(f.avisos[0].texto, S("Cliente não encontrado."));
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(FichaTest, ChecksDoOk)
{
    inclui(ficha()); // another client's application with the same CPF
    const QDate hoje(2026, 12, 28);
    struct Caso
    {
        const char *nome;
        std::function<void(FichaModelo &)> muda;
        ParametrosFicha parametros;
        const char *mensagem; // empty: accepted
        int pagina;
        QStringList avisos;
    } casos[] = {
        {"nome em branco",
         [](FichaModelo &f) {
             f.valores[QStringLiteral("NOMECLI")] = QString();
             f.valores[QStringLiteral("CGCCPFCLI")] = QStringLiteral("123");
         },
         {},
         "O nome do cliente não pode ficar em branco.",
         0,
         {}},
        {"documento de 12 dígitos",
         [](FichaModelo &f) { f.valores[QStringLiteral("CGCCPFCLI")] = QStringLiteral("123456789012"); },
         {},
         "CNPJ/CPF Incompleto!",
         0,
         {}},
        {"documento de outra ficha, avisando",
         [](FichaModelo &) {},
         {},
         "",
         0,
         {S("Já existe uma ficha cadastral para este CPF/CNPJ")}},
        {"documento de outra ficha, bloqueando",
         [](FichaModelo &) {},
         {false, true},
         "Já existe uma ficha cadastral para este CPF/CNPJ",
         0,
         {}},
        {"documento inválido, bloqueando",
         [](FichaModelo &f) { f.valores[QStringLiteral("CGCCPFCLI")] = QStringLiteral("52998224726"); },
         {true, false},
         "CNPJ/CPF inválido!",
         0,
         {}},
        {"data impossível",
         [](FichaModelo &f) {
             f.valores[QStringLiteral("DATANASCIMENTOCLI")] = QStringLiteral("31/02/2000");
         },
         {},
         "Data Inválida!",
         0,
         {}},
        {"data futura",
         [](FichaModelo &f) {
             f.valores[QStringLiteral("DATANASCIMENTOCON")] = QStringLiteral("29/12/2026");
         },
         {},
         "A data não pode ser maior que a data atual.",
         1,
         {}},
        {"meses",
         [](FichaModelo &f) { f.valores[QStringLiteral("MESRESCLI")] = QStringLiteral("13"); },
         {},
         "Número de meses inválido.",
         0,
         {}},
        {"admissão mês 13",
         [](FichaModelo &f) { f.valores[QStringLiteral("DATAADMISSAOCLI")] = QStringLiteral("13/2020"); },
         {},
         "Data inválida.",
         0,
         {}},
        {"admissão futura",
         [](FichaModelo &f) { f.valores[QStringLiteral("DATAADMISSAOCLI")] = QStringLiteral("12/2999"); },
         {},
         "A Data de admissão não pode ser maior que a data atual.",
         0,
         {}},
        {"cônjuge sem CPF",
         [](FichaModelo &f) { f.valores[QStringLiteral("NOMECON")] = QStringLiteral("MARIA"); },
         {},
         "",
         0,
         {S("Já existe uma ficha cadastral para este CPF/CNPJ"), S("CPF não pode ser em branco!"),
          S("CPF inválido!")}},
        {"devedor com CPF curto",
         [](FichaModelo &f) {
             f.valores[QStringLiteral("NOMEDEV")] = QStringLiteral("PEDRO");
             f.valores[QStringLiteral("CPFDEV")] = QStringLiteral("123");
         },
         {},
         "CPF Incompleto!",
         2,
         {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        FichaModelo f = ficha();
        c.muda(f);
        const ResultadoFicha r = FValidaFicha(*cx, f, QStringLiteral("I"), c.parametros, kAnoBase, hoje);
        EXPECT_EQ(r.ok(), QString::fromUtf8(c.mensagem).isEmpty());
        EXPECT_EQ(r.recusa.texto, S(c.mensagem));
        if (!r.ok())
            EXPECT_EQ(r.pagina, c.pagina);
        else
            EXPECT_EQ(textos(r.recusa.avisos), c.avisos);
    }
    // A completed admission is kept as "mmyyyy"; 01/02/99 is completed before it is read.
    FichaModelo f = ficha(QStringLiteral("11222333000181"));
    f.valores[QStringLiteral("DATAADMISSAOCLI")] = QStringLiteral("03/2020");
    f.valores[QStringLiteral("DATANASCIMENTOCLI")] = QStringLiteral("01/02/99  ");
    const ResultadoFicha r = FValidaFicha(*cx, f, QStringLiteral("I"), {}, kAnoBase, hoje);
    ASSERT_TRUE(r.ok()) << r.recusa.texto.toStdString();
    EXPECT_EQ(f.texto(QStringLiteral("DATAADMISSAOCLI")), QStringLiteral("032020"));
    EXPECT_EQ(std::get<QDate>(f.valores[QStringLiteral("DATANASCIMENTOCLI")]), QDate(1999, 2, 1));
}

TEST(FichaTelefone, MascaraDoParametro)
{
    // The stored mask, its input mask, and what a column keeps from the text the edit shows.
    struct Caso
    {
        const char *mascara, *qt, *exibido, *gravado;
    } casos[] = {
        {"!\\(99\\)0000-0000;0;_", "(00)9999-9999;_", "(31)3333-4444", "3133334444"},
        {"!\\(99\\)0000-0000;0;_", "(00)9999-9999;_", "(__)____-____", ""},
        // Literals kept while they fit the 10 characters of the column.
        {"0000-0000;1;_", "9999-9999;_", "3333-4444", "3333-4444"},
        {"(99)0000-0000;1;_", "(00)9999-9999;_", "(31)3333-4444", "3133334444"},
        {"9999-0000", "0000-9999;_", "__33-4444", "33-4444"},
        {"", "", " 3133334444 ", "3133334444"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.mascara) + " " + c.exibido);
        EXPECT_EQ(FMascaraTelefoneQt(S(c.mascara)), S(c.qt));
        EXPECT_EQ(FTelefoneSemMascara(S(c.mascara), S(c.exibido)), S(c.gravado));
    }
}

TEST_F(FichaTest, EstadoECidadesDoEndereco)
{
    cx->executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('ZZ') MATCHING (ESTADO)"));
    for (const auto &[cod, nome, uf] :
         {std::tuple{"Z0002", "UBERLANDIA", "ZZ"}, std::tuple{"Z0001", "BELO HORIZONTE", "ZZ"},
          std::tuple{"Z0003", "VITORIA", "YY"}})
        cx->executar(
            QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES (:C, :N, :U)"),
            {{QStringLiteral("C"), S(cod)}, {QStringLiteral("N"), S(nome)}, {QStringLiteral("U"), S(uf)}});
    const QString branco = QStringLiteral("O estado não pode ficar em branco.");
    EXPECT_EQ(FVerificaEstadoFicha(*cx, QString(), branco), branco);
    EXPECT_EQ(FVerificaEstadoFicha(*cx, QStringLiteral("  "), branco), branco);
    EXPECT_EQ(FVerificaEstadoFicha(*cx, QStringLiteral("XX"), branco),
              QStringLiteral("Estado não cadastrado."));
    EXPECT_EQ(FVerificaEstadoFicha(*cx, QStringLiteral("zz"), branco), QString());
    const auto mg = FCidadesDoEstado(*cx, QStringLiteral("ZZ"));
    ASSERT_EQ(mg.size(), 2u);
    EXPECT_EQ(mg[0], std::pair(QStringLiteral("Z0001"), QStringLiteral("BELO HORIZONTE")));
    EXPECT_EQ(mg[1].first, QStringLiteral("Z0002"));
    EXPECT_TRUE(FCidadesDoEstado(*cx, QStringLiteral("XX")).empty());
}

} // namespace
