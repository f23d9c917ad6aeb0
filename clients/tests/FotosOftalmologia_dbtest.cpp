#include "clients/FotosCliente.h"
#include "clients/Oftalmologia.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/Valores.h"

#include <thread>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class ClienteExtrasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executarDireto(
            QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000005', 'ZE')"));
    }
    QString sequencias()
    {
        QStringList s;
        for (const FotoCliente &f : FFotosCliente(*cx, QStringLiteral("5")))
            s << QString::number(f.sequencia);
        return s.join(u',');
    }
    ConsultaOftalmologica consulta(const char *data, const char *paciente, const char *medico = "DR A")
    {
        ConsultaOftalmologica c;
        c.data = QDate::fromString(QLatin1String(data), QStringLiteral("dd/MM/yyyy"));
        c.paciente = S(paciente);
        c.medico = S(medico);
        c.valor = D("120.50");
        c.medidas[QStringLiteral("LONGEODESF")] = D("-1.25");
        c.prisma = D("0.50");
        c.tipoPrisma = 2;
        return c;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens{true};
};

// Numbers: 1, 2, 3; deleting 2 then adding gives 4; deleting 3 (the highest) then adding gives 3.
TEST_F(ClienteExtrasTest, SequenciaDasFotos)
{
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(PIncluiFotoCliente(*cx, QStringLiteral("5"), QByteArray("foto") + QByteArray::number(i)),
                  i);
    PExcluiFotoCliente(*cx, QStringLiteral("5"), 2);
    EXPECT_EQ(PIncluiFotoCliente(*cx, QStringLiteral("5"), "x"), 4);
    EXPECT_EQ(sequencias(), QStringLiteral("1,3,4"));
    PExcluiFotoCliente(*cx, QStringLiteral("5"), 4);
    PExcluiFotoCliente(*cx, QStringLiteral("5"), 3);
    EXPECT_EQ(PIncluiFotoCliente(*cx, QStringLiteral("5"), "y"), 2);
    EXPECT_EQ(FFotosCliente(*cx, QStringLiteral("00000005")).at(0).foto, QByteArray("foto1"));

    const struct
    {
        const char *arquivo;
        bool valido;
    } extensoes[] = {{"a.bmp", true},  {"B.JPG", true},        {"c.ico", true},  {"d.wmf", true},
                     {"e.png", false}, {"semextensao", false}, {"f.jpeg", false}};
    for (const auto &e : extensoes)
        EXPECT_EQ(FExtensaoFotoValida(QLatin1String(e.arquivo)), e.valido) << e.arquivo;
}

// A failed insert is reported, not swallowed, and leaves nothing.
TEST_F(ClienteExtrasTest, FalhaDaFotoAparece)
{
    cx->executarDireto(QStringLiteral("CREATE EXCEPTION E_FOTO_TESTE 'disco cheio'"));
    cx->executarDireto(QStringLiteral("CREATE TRIGGER FOTO_TESTE FOR FOTOCLIENTE BEFORE INSERT AS BEGIN "
                                      "EXCEPTION E_FOTO_TESTE; END"));
    try {
        PIncluiFotoCliente(*cx, QStringLiteral("5"), "x");
        ADD_FAILURE() << "stored";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Erro ao gravar a foto do cliente:\r")))
            << e.texto().toStdString();
    }
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM FOTOCLIENTE")).primeira().inteiro(u"N"),
              0);
}

// Two workstations adding a picture of one client at once: the second waits for the first's
// number, then takes the next one instead of failing on the key.
TEST_F(ClienteExtrasTest, DuasEstacoesIncluindoFotos)
{
    auto outra = banco.conectar();
    cx->iniciarTransacao();
    EXPECT_EQ(PIncluiFotoCliente(*cx, QStringLiteral("5"), "primeira"), 1); // joins the open transaction
    int segunda = 0;
    QString erro;
    std::thread t([&] {
        try {
            segunda = PIncluiFotoCliente(*outra, QStringLiteral("5"), "segunda");
        } catch (const std::exception &e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QStringLiteral("INSERT INTO FOTOCLIENTE")));
    cx->confirmarTransacao();
    t.join();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(segunda, 2);
    EXPECT_EQ(sequencias(), QStringLiteral("1,2"));
}

// A duplicate is refused in an inclusion and the cache keeps the first; consultations typed
// before the client has a code are stored under it with the save; deleting the only one
// removes it.
TEST_F(ClienteExtrasTest, ConsultasOftalmologicas)
{
    TConsultasCliente cache;
    cache.carrega(*cx, QStringLiteral("00000000"));
    EXPECT_TRUE(cache.consultas().empty());
    EXPECT_EQ(cache.grava(consulta("10/01/2024", "ZE"), true), QString());
    EXPECT_EQ(cache.grava(consulta("10/01/2024", " ZE ", "DR B"), true),
              S("Já existe esta consulta cadastrada. Não sera possível recadastra-la."));
    EXPECT_EQ(cache.localiza(QDate(2024, 1, 10), QStringLiteral("ZE"))->medico, QStringLiteral("DR A"));
    EXPECT_EQ(cache.grava(consulta("10/01/2024", "ZE", "DR B"), false), QString()); // alteration
    EXPECT_EQ(cache.grava(consulta("11/01/2024", "MARIA"), true), QString());
    const struct
    {
        ConsultaOftalmologica c;
        const char *mensagem;
    } recusas[] = {
        {consulta("", "ZE"), "Data da consulta inválida."},
        {consulta("12/01/2024", "  "), "Paciente não foi informado favor verificar."},
        {[&] {
             auto c = consulta("12/01/2024", "ZE");
             c.valor = D("-0.01");
             return c;
         }(),
         "Valor da consulta não pode ser negativo."},
    };
    for (const auto &r : recusas)
        EXPECT_EQ(cache.grava(r.c, true), S(r.mensagem));
    EXPECT_EQ(cache.consultas().size(), 2u);

    {
        db::Transacao t(*cx);
        cache.PAtualizaCodigoConsultas(*cx, QStringLiteral("5"));
        t.confirmar();
    }
    TConsultasCliente lida;
    lida.carrega(*cx, QStringLiteral("00000005"));
    ASSERT_EQ(lida.consultas().size(), 2u);
    const ConsultaOftalmologica *ze = lida.localiza(QDate(2024, 1, 10), QStringLiteral("ZE"));
    ASSERT_TRUE(ze);
    EXPECT_EQ(ze->medico, QStringLiteral("DR B"));
    EXPECT_EQ(ze->valor, D("120.50"));
    EXPECT_EQ(ze->medidas.at(QStringLiteral("LONGEODESF")), D("-1.25"));
    EXPECT_EQ(ze->medidas.at(QStringLiteral("PERTOOEALTCO")), D("0"));
    EXPECT_EQ(ze->tipoPrisma, 2);
    EXPECT_EQ(FTextoTipoPrisma(ze->tipoPrisma), QStringLiteral("INFERIOR"));

    EXPECT_TRUE(lida.exclui(QDate(2024, 1, 10), QStringLiteral("ZE")));
    EXPECT_TRUE(lida.exclui(QDate(2024, 1, 11), QStringLiteral("MARIA")));
    {
        db::Transacao t(*cx);
        lida.PAtualizaCodigoConsultas(*cx, QStringLiteral("5"));
        t.confirmar();
    }
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM CLIENTEOFTALMOLOGICO"))
                  .primeira()
                  .inteiro(u"N"),
              0);
}

TEST_F(ClienteExtrasTest, LogoDaFilial)
{
    cx->executarDireto(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', "
                                      "'MATRIZ') MATCHING (CODEMPRESA)"));
    EXPECT_FALSE(FExisteLogoFilial(*cx, QStringLiteral("01")));
    EXPECT_EQ(PGravaLogoFilial(*cx, QStringLiteral("01"), QByteArray("BM\x01\x02", 4)).texto,
              S("Imagem gravada com sucesso."));
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(FLogoFilial(*cx, QStringLiteral("01")), QByteArray("BM\x01\x02", 4));
    mensagens.limpa();
    try {
        PGravaLogoFilial(*cx, QStringLiteral("77"), "BM"); // no such branch
        ADD_FAILURE() << "gravou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Erro ao gravar a imagem no banco de dados."));
    }
    EXPECT_TRUE(FLogoFilial(*cx, QStringLiteral("77")).isEmpty());
}

// A manufacturer code typed on the optical sheet: padded and described, or not registered.
TEST_F(ClienteExtrasTest, FabricanteDasLentes)
{
    cx->executarDireto(
        QStringLiteral("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00012', 'ZEISS')"));
    const struct
    {
        const char *digitado, *codigo, *descricao;
    } casos[] = {{"12", "00012", "ZEISS"},
                 {" 00012 ", "00012", "ZEISS"},
                 {"13", "00013", nullptr},
                 {"1' OR '1'='1", "1'='1", nullptr}};
    for (const auto &c : casos) {
        QString codigo = S(c.digitado);
        const std::optional<QString> d = FDescricaoFabricante(*cx, codigo);
        EXPECT_EQ(codigo, S(c.codigo)) << c.digitado;
        EXPECT_EQ(d.has_value(), c.descricao != nullptr) << c.digitado;
        if (d && c.descricao) {
            EXPECT_EQ(*d, S(c.descricao));
        }
    }
}

} // namespace
