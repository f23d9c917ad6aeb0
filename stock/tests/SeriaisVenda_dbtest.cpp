// The serial choices of sales: the reservation of an order item, the serials of imported quote
// items, those of returns and entries, and the web integration's serial data.
#include "shell/nucleo/Mensagens.h"
#include "stock/ContextoPedido.h"
#include "stock/DevEntSeriais.h"
#include "stock/InfSeriais.h"
#include "stock/ReservaSeriais.h"
#include "stock/tests/SeriaisLotesTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

using namespace estoque;

namespace {

using Modo = ModeloReservaSeriais::Modo;
constexpr int kAnoBase = 0; // every two-digit year in the 1900s

class SeriaisVendaTest : public teste::TesteSeriaisLotes
{
protected:
    static QStringList marcadas(const ModeloReservaSeriais &m)
    {
        QStringList r;
        for (const auto &l : m.linhas())
            if (l.marcada)
                r << l.serie;
        return r;
    }
    static QStringList series(const ModeloReservaSeriais &m)
    {
        QStringList r;
        for (const auto &l : m.linhas())
            r << l.serie;
        return r;
    }

    // What a model said, taken.
    static QStringList ditos(std::vector<shell::Aviso> &mensagens)
    {
        QStringList r;
        for (const shell::Aviso &a : std::exchange(mensagens, {}))
            r << a.texto;
        return r;
    }
    void TearDown() override { EXPECT_EQ(caixas.textos(), QStringList()) << "the models open no box"; }

    shell::MensageiroGravador caixas{true};
};

// Who may take which serial: the current movement an entry ("50" included), not blocked, not
// reserved for another order or type; an empty reservation is none.
TEST_F(SeriaisVendaTest, Disponibilidade)
{
    struct Caso
    {
        const char *tipo, *pedido, *produto, *empresa;
        QStringList esperado;
    } casos[] = {
        {"51", "00000001", "000001", "01", {"S01", "S02", "S50", "SVAZ", "SRES"}},
        // Another order loses this order's reservation and gains nothing reserved elsewhere.
        {"51", "00000002", "000001", "01", {"S01", "S02", "S50", "SVAZ"}},
        {"51", "00000077", "000001", "01", {"S01", "S02", "S50", "SVAZ", "SOUT"}},
        {"91", "00000001", "000001", "01", {"S01", "S02", "S50", "SVAZ", "S91"}},
        {"51", "00000001", "000001", "02", {"SFIL"}},
        {"51", "00000001", "000005", "01", {}},
    };
    for (const Caso &c : casos) {
        QStringList r;
        for (const SerialDisponivel &s :
             FSeriaisDisponiveis(cx(), S(c.empresa), S(c.tipo), S(c.pedido), S(c.produto)))
            r << s.numSerie;
        EXPECT_EQ(r, c.esperado) << c.tipo << "/" << c.pedido << " " << c.produto << "@" << c.empresa;
    }
    EXPECT_EQ(FSeriaisDisponiveis(cx(), S("01"), S("51"), S("00000001"), S("000001"), S("SVAZ")).size(), 1u);
    EXPECT_TRUE(FSeriaisDisponiveis(cx(), S("01"), S("51"), S("00000001"), S("000001"), S("SVEN")).empty());
}

// Refusals before the dialog shows: nothing opens.
TEST_F(SeriaisVendaTest, ReservaRecusas)
{
    struct Caso
    {
        const char *produto;
        int quantidade;
        const char *mensagem;
    } casos[] = {
        {"000001", 0, "Informe a quantidade de itens do produto!"},
        {"000002", 1, "Esse produto não possui controle de serie!"},
        {"000005", 1, "Não existe nenhum serial disponível para esse produto!"},
        {"000001", 7, "Existe(m) apenas 5 serial(is) disponível(is)!"},
    };
    for (const Caso &c : casos) {
        ModeloReservaSeriais m(cx());
        EXPECT_FALSE(m.abre(S("01"), S("51"), S("00000001"), S(c.produto), c.quantidade, {})) << c.mensagem;
        EXPECT_EQ(ditos(m.mensagens), QStringList{S(c.mensagem)});
    }
    // Three available for another order asking five.
    ModeloReservaSeriais m(cx());
    ditos(m.mensagens);
    fixture->serie("SXA", "05", "E0009", "2026-03-01", nullptr, nullptr, "03");
    fixture->serie("SXB", "05", "E0009", "2026-03-02", nullptr, nullptr, "03");
    fixture->serie("SXC", "05", "E0009", "2026-03-03", nullptr, nullptr, "03");
    EXPECT_FALSE(m.abre(S("03"), S("51"), S("00000001"), S("000001"), 5, {}));
    EXPECT_EQ(ditos(m.mensagens), QStringList{S("Existe(m) apenas 3 serial(is) disponível(is)!")});
}

TEST_F(SeriaisVendaTest, ReservaMarcacao)
{
    ModeloReservaSeriais m(cx());
    // Four already chosen, quantity 2: only the upper two stay marked.
    ASSERT_TRUE(
        m.abre(S("01"), S("51"), S("00000001"), S("000001"), 2, {S("SRES"), S("S02"), S("SVAZ"), S("S50")}));
    EXPECT_EQ(series(m), (QStringList{S("S01"), S("S02"), S("S50"), S("SVAZ"), S("SRES")}));
    EXPECT_EQ(marcadas(m), (QStringList{S("S02"), S("S50")}));
    EXPECT_EQ(m.produto(), S("000001 - CELULAR A"));
    // Full: Space on an unmarked row does nothing; on a marked one unmarks.
    m.alterna(0);
    EXPECT_EQ(marcadas(m), (QStringList{S("S02"), S("S50")}));
    m.alterna(1);
    m.alterna(4);
    EXPECT_EQ(marcadas(m), (QStringList{S("S50"), S("SRES")}));
    m.desmarcar();
    EXPECT_EQ(m.marcadas(), 0);
    // Automatic: the oldest.
    m.defineModo(Modo::Automatico);
    m.alterna(3);
    m.processar();
    EXPECT_EQ(marcadas(m), (QStringList{S("S01"), S("S02")}));
    EXPECT_EQ(*m.confirma(), (QStringList{S("S01"), S("S02")}));
    // Confirmed with nothing marked: an empty answer.
    m.desmarcar();
    EXPECT_EQ(*m.confirma(), QStringList());
}

TEST_F(SeriaisVendaTest, ReservaTipo91ExigeTodas)
{
    ModeloReservaSeriais m(cx());
    ASSERT_TRUE(m.abre(S("01"), S("91"), S("00000001"), S("000001"), 2, {}));
    m.alterna(0);
    EXPECT_FALSE(m.confirma());
    EXPECT_EQ(ditos(m.mensagens),
              QStringList{S("É necessário reservar todas as seriais do produto 000001 - CELULAR A.")});
    m.alterna(1);
    EXPECT_EQ(*m.confirma(), (QStringList{S("S01"), S("S02")}));
}

TEST_F(SeriaisVendaTest, ReservaLeitor)
{
    using L = ModeloReservaSeriais::Leitura;
    ModeloReservaSeriais m(cx());
    ASSERT_TRUE(m.abre(S("01"), S("51"), S("00000001"), S("000001"), 2, {S("S01")}));
    m.defineModo(Modo::Leitor);
    ASSERT_EQ(m.linhas().size(), 1u);
    struct Caso
    {
        int linha;
        const char *texto;
        L esperado;
        const char *mensagem;
    } casos[] = {
        {0, "  ", L::Vazio, "Número serial não pode ficar em branco."},
        {0, "SVEN", L::NaoCadastrado, "Serial não cadastrado!"},
        {0, "  S02 ", L::Aceito, nullptr},
        {1, "S02", L::Repetido, "Número serial S02 já foi informado!"},
        {1, "SVAZ", L::Completo, nullptr},
    };
    for (const Caso &c : casos) {
        ditos(m.mensagens);
        EXPECT_EQ(m.leitura(c.linha, S(c.texto)), c.esperado) << c.texto;
        EXPECT_EQ(ditos(m.mensagens), c.mensagem ? QStringList{S(c.mensagem)} : QStringList()) << c.texto;
    }
    EXPECT_EQ(*m.confirma(), (QStringList{S("S02"), S("SVAZ")}));
}

// The serial entry of one imported item.
TEST_F(SeriaisVendaTest, EntradaDeUmItem)
{
    // 2,5 asks for two serials.
    ModeloInfSeries m(cx(), sessao(), S("000001"), S("CELULAR A"), D("2.5"), S("00000001"));
    EXPECT_EQ(m.quantidade(), 2);
    m.inicia(TColSerial());
    struct Caso
    {
        const char *texto;
        int linhas, cursor;
        const char *mensagem;
    } casos[] = {
        {"SVEN", 1, 0, "O Serial SVEN não está disponível para este Produto."},
        {"123456789012345678901", 1, 0,
         "O Serial informado é Inválido. O tamanho máximo do Serial deve ser 20."},
        {"SVAZ", 2, 1, nullptr},
    };
    for (const Caso &c : casos) {
        ditos(m.mensagens);
        m.defineTexto(0, S(c.texto));
        m.enter(0);
        EXPECT_EQ(m.linhas().size(), std::size_t(c.linhas)) << c.texto;
        EXPECT_EQ(m.cursor(), c.cursor) << c.texto;
        EXPECT_EQ(ditos(m.mensagens), c.mensagem ? QStringList{S(c.mensagem)} : QStringList()) << c.texto;
    }
    // The same serial again: the second one is emptied, no row added.
    ditos(m.mensagens);
    m.defineTexto(1, S("SVAZ"));
    m.enter(1);
    EXPECT_EQ(ditos(m.mensagens), QStringList{S("O Serial SVAZ já foi informado para o Produto.")});
    EXPECT_EQ(m.linhas(), (QStringList{S("SVAZ"), QString()}));
    EXPECT_EQ(m.cursor(), 1);
    EXPECT_FALSE(m.podeSair(1));
    // Twenty characters are a serial, unknown here.
    ditos(m.mensagens);
    m.defineTexto(1, S("12345678901234567890"));
    EXPECT_FALSE(m.confirma());
    EXPECT_EQ(ditos(m.mensagens),
              QStringList{S("O Serial 12345678901234567890 não está disponível para este Produto.")});
    m.defineTexto(1, S("S01"));
    EXPECT_TRUE(m.confirma());
    const auto r = m.resultado();
    ASSERT_EQ(r->FQuantidade(), 2);
    EXPECT_EQ(r->FRetornaSerie(1)->FRetornaNumSerie(), S("S01"));
}

TEST_F(SeriaisVendaTest, EnterVazioAbreReservaDoQueFalta)
{
    ModeloInfSeries m(cx(), sessao(), S("000001"), S("CELULAR A"), D("5"), S("00000001"));
    TColSerial duas;
    for (const char *s : {"S01", "S02"}) {
        auto t = std::make_unique<TSeries>();
        t->PAtribuiNumSerie(S(s));
        duas.PAdiciona(std::move(t));
    }
    m.inicia(duas);
    m.defineTexto(1, S("S02"));
    int pedidas = -1;
    std::optional<QStringList> resposta;
    m.defineReserva([&](int faltam) {
        pedidas = faltam;
        return resposta;
    });
    m.defineTexto(1, QString());
    m.enter(1);
    EXPECT_EQ(pedidas, 4);
    EXPECT_EQ(ditos(m.mensagens), QStringList{S("O número de Série não pode ficar vazio.")});
    m.defineTexto(1, S("S02"));
    m.enter(1); // a row added for the next
    ASSERT_EQ(m.linhas().size(), 3u);
    resposta = QStringList{S("S50"), S("S02"), S("SRES")};
    m.enter(2);
    EXPECT_EQ(pedidas, 3);
    // The repeated one is dropped; a row stays for the one still missing.
    EXPECT_EQ(m.linhas(), (QStringList{S("S01"), S("S02"), S("S50"), S("SRES"), QString()}));
    EXPECT_EQ(m.cursor(), 4);
}

// Two items of one product each keep their own serials.
TEST_F(SeriaisVendaTest, ItensImportados)
{
    TComponentesKit kit;
    for (const char *q : {"1", "2"}) {
        auto c = std::make_unique<TComponenteKit>();
        c->PAtribuiCodProd(S("000001"));
        c->PAtribuiQuantidade(D(q));
        kit.adiciona(std::move(c));
    }
    auto lista = [](QStringList l) {
        auto s = std::make_unique<TColSerial>();
        for (const QString &n : l) {
            auto t = std::make_unique<TSeries>();
            t->PAtribuiNumSerie(n);
            s->PAdiciona(std::move(t));
        }
        return s;
    };
    ModeloItensInfSeriais m(cx(), kit, S("00000001"));
    ASSERT_EQ(m.itens().size(), 2u);
    EXPECT_EQ(m.itens()[0].descricao, S("CELULAR A"));
    EXPECT_EQ(m.confere().item, 0);
    EXPECT_EQ(m.confere().recusa.texto,
              S("Não foram informados todos os Seriais para o Produto 000001.\r"
                "Total de Seriais solicitados: 1,00\rTotal de Seriais informados: 0,00"));
    m.anexa(0, lista({S("S02")}));
    EXPECT_EQ(m.confere().item, 1);
    m.anexa(1, lista({S("SVAZ"), S("S01")}));
    m.anexa(1, lista({})); // an empty entry keeps what the item had
    EXPECT_EQ(m.seriais(1), (QStringList{S("S01"), S("SVAZ")}));
    EXPECT_EQ(m.seriais(0), QStringList{S("S02")});
    EXPECT_EQ(m.confere().item, -1);
    EXPECT_TRUE(m.confere().recusa.aceita());
    auto donos = m.conclui(true);
    ASSERT_EQ(donos.size(), 2u);
    EXPECT_EQ(kit.FRetornaComponente(0)->FRetornaSeries()->FQuantidade(), 1);
    EXPECT_EQ(kit.FRetornaComponente(1)->FRetornaSeries()->FQuantidade(), 2);
}

TEST_F(SeriaisVendaTest, ItensImportadosCanceladoSoltaSeriais)
{
    TComponentesKit kit;
    auto c = std::make_unique<TComponenteKit>();
    c->PAtribuiCodProd(S("000001"));
    c->PAtribuiQuantidade(D("2.5"));
    kit.adiciona(std::move(c));
    ModeloItensInfSeriais m(cx(), kit, S("00000001"));
    auto s = std::make_unique<TColSerial>();
    for (const char *n : {"S01", "S02"}) {
        auto t = std::make_unique<TSeries>();
        t->PAtribuiNumSerie(S(n));
        s->PAdiciona(std::move(t));
    }
    m.anexa(0, std::move(s));
    // 2,5 can never be met by whole serials.
    EXPECT_EQ(m.confere().item, 0);
    EXPECT_EQ(m.confere().recusa.texto,
              S("Não foram informados todos os Seriais para o Produto 000001.\r"
                "Total de Seriais solicitados: 2,50\rTotal de Seriais informados: 2,00"));
    EXPECT_TRUE(m.conclui(false).empty());
    EXPECT_EQ(kit.FRetornaComponente(0)->FRetornaSeries(), nullptr);
}

TEST_F(SeriaisVendaTest, DevolucaoEEntrada)
{
    struct Caso
    {
        const char *tipo;
        std::vector<SerialGarantia> linhas;
        std::optional<int> recusada;
        const char *mensagem;
    } casos[] = {
        {"D", {{S("SVEN"), {}}}, std::nullopt, nullptr},
        {"D",
         {{S("SVEN"), {}}, {S("S01"), {}}},
         1,
         "A serie S01 não está no documento de origem da devolução!"},
        {"E", {{S("QUALQUER"), {}}, {}, {}}, std::nullopt, nullptr},
        {"E", {{S("A1"), {}}, {}, {S("A1"), {}}}, 2, "A serie A1 já foi informada!"},
        {"E", {{S("A1"), S("31/02/2026")}}, 0, "Data Inválida !"},
    };
    for (const Caso &c : casos) {
        ModeloDevEntSeriais m(cx(), kAnoBase);
        ASSERT_TRUE(m.abre({}, S("01"), S("00000001"), S("000001"), S(c.tipo), 1, S("00000009")));
        m.linhas() = c.linhas;
        EXPECT_EQ(m.confere(), c.recusada) << c.tipo << " " << c.linhas.size();
        if (c.recusada) {
            EXPECT_EQ(m.colunaRecusada(), std::string_view(c.mensagem) == "Data Inválida !" ? 1 : 0)
                << c.mensagem;
        }
        EXPECT_EQ(ditos(m.mensagens), c.mensagem ? QStringList{S(c.mensagem)} : QStringList()) << c.tipo;
    }
    // A warranty year closing up to three digits is warned of before the refusal.
    ModeloDevEntSeriais m(cx(), kAnoBase);
    ASSERT_TRUE(m.abre({}, S("01"), S("00000001"), S("000001"), S("E"), 1, S("00000009")));
    m.linhas() = {{S("A1"), S("15/03/2 24")}};
    EXPECT_EQ(m.confere(), std::optional<int>(0));
    EXPECT_EQ(m.colunaRecusada(), 1);
    ASSERT_FALSE(m.mensagens.empty());
    EXPECT_EQ(m.mensagens[0].tipo, shell::TipoMensagem::Exclamacao);
    EXPECT_EQ(ditos(m.mensagens),
              (QStringList{S("Atenção data suspeita:\r15/03/224"), S("Data Inválida !")}));
}

TEST_F(SeriaisVendaTest, DevolucaoLinhas)
{
    ModeloDevEntSeriais m(cx(), kAnoBase);
    EXPECT_FALSE(m.abre({}, S("01"), S("1"), S("000001"), S("E"), 0, {}));
    EXPECT_FALSE(m.abre({}, S("01"), S("1"), S("000002"), S("E"), 1, {}));
    EXPECT_EQ(ditos(m.mensagens), (QStringList{S("Informe a quantidade de itens do produto !"),
                                               S("Esse Produto não possui controle de serie!")}));
    ASSERT_TRUE(m.abre({}, S("01"), S("1"), S("000001"), S("E"), 3, {}));
    EXPECT_EQ(m.titulo(), S("Entrada de Seriais"));
    EXPECT_EQ(m.linhas().size(), 3u);
    m.linhas()[0].serial = S("N1");
    m.linhas()[0].garantia = S("0503");
    EXPECT_TRUE(m.validaData(0));
    EXPECT_EQ(m.linhas()[0].garantia, QStringLiteral("05/03/%1").arg(QDate::currentDate().year()));
    EXPECT_EQ(m.resultado().size(), 1u);
    EXPECT_EQ(m.excluiLinha(2), 1);
    EXPECT_EQ(m.excluiLinha(1), 0);
    EXPECT_EQ(m.excluiLinha(0), 0);
    EXPECT_EQ(m.linhas().size(), 1u);
    EXPECT_TRUE(m.linhas()[0].serial.isEmpty());
}

// The web integration's parameter tables and their defaults.
TEST_F(SeriaisVendaTest, ParametrosDaIntegracaoWeb)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(S("INSERT INTO PARAWEB (INTEGRAWEBRETAGUARDA) VALUES ('N')"));
    const db::Resultado d =
        c->consultar(S("SELECT SERVPORTABILIDADE, TAMANHOCONTRATO, INFNUMCONTRATO FROM PARAWEB"));
    EXPECT_EQ(d.primeira().texto(u"SERVPORTABILIDADE"), S("ST0075"));
    EXPECT_EQ(d.primeira().inteiro(u"TAMANHOCONTRATO"), 8);
    c->executar(S("INSERT INTO PARAWEB2 DEFAULT VALUES"));
    EXPECT_EQ(c->consultar(S("SELECT EXIBECLAROTESTE FROM PARAWEB2")).primeira().texto(u"EXIBECLAROTESTE"),
              S("N"));
}

// The coupon tables of older installations have no branch column.
TEST_F(SeriaisVendaTest, EncerraComEmpresa)
{
    EXPECT_TRUE(FEncerraTemCodEmpresa(cx()));
    teste::BancoTeste vazio(teste::BancoTeste::Conteudo::Vazio);
    auto c = vazio.conectar();
    c->executarDireto(S("CREATE TABLE ENCERRA (CODTURNO VARCHAR(2))"));
    EXPECT_FALSE(FEncerraTemCodEmpresa(*c));
}

} // namespace
