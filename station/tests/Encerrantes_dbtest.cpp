// The shift closing on one fixture station: gasoline tank 01/02 with nozzles 01/01 and 01/02,
// diesel tank 02/03 with nozzle 02/03; shift 01 MANHA opened on 15/03/2012 for attendants 0001
// and 0002. Starts, nozzle rows, attendants' money, save, alteration and deletion.
#include "BaseEncerramento.h"
#include "shell/nucleo/Mensagens.h"
#include "station/ComparaEncerra.h"
#include "station/Encerrantes.h"
#include "station/ImpEncerrante.h"
#include "station/tests/support/TurnoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ConfereRecusa.h"
#include "tests/support/PlanoConsulta.h"
#include "tests/support/ProcessosFilhos.h"

#include <QRegularExpression>

using namespace testeposto;
using C = posto::CampoFrentista;

namespace {

const QDate k14(2012, 3, 14), k16(2012, 3, 16);

class EncerrantesTest : public BaseEncerramento
{
protected:
    void cadastraOutrosTurnos() override
    {
        turnos->cadastraTurno(QStringLiteral("02"), QStringLiteral("TARDE"));
    }
    QString cupom(int frentista, const teste::BicoTurno &b, const char *litros)
    {
        return turnos->cupom(controles.at(frentista),
                             frentista ? QStringLiteral("0002") : QStringLiteral("0001"),
                             QStringLiteral("01"), k15, b, D(litros));
    }
    posto::InicioEncerrante inicia(const QString &turno = QStringLiteral("01"), const QDate &abertura = k15,
                                   const QDate &encerra = k15)
    {
        return posto::FIniciaEncerramento(*cx, QStringLiteral("01"), turno, abertura, encerra, parametros());
    }
    posto::Encerramento iniciado()
    {
        auto r = inicia();
        EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
        return r.encerramento;
    }
    static const posto::LinhaBico &bicoDe(const posto::Encerramento &e, const char *codigo)
    {
        for (const auto &b : e.bicos)
            if (b.codBico == QLatin1String(codigo))
                return b;
        static posto::LinhaBico vazio;
        ADD_FAILURE() << "sem bico " << codigo;
        return vazio;
    }
    QString grava(posto::Encerramento &e) { return grava(e, parametros()); }
    QString grava(posto::Encerramento &e, const posto::ParametrosEncerrante &p)
    {
        try {
            posto::PGravaEncerrante(*cx, sessao, e, p);
        } catch (const shell::ErroNegocio &x) {
            EXPECT_FALSE(cx->emTransacao());
            return x.texto();
        }
        return {};
    }
    QString exclui(const posto::Encerramento &e)
    {
        try {
            posto::PExcluiEncerrante(*cx, sessao, e, parametros());
        } catch (const shell::ErroNegocio &x) {
            EXPECT_FALSE(cx->emTransacao());
            return x.texto();
        }
        return {};
    }
    posto::Encerramento carregado(const QDate &data = k15, const QString &turno = QStringLiteral("01"))
    {
        auto r = posto::FCarregaEncerramento(*cx, QStringLiteral("01"), turno, data, parametros());
        EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
        return r.encerramento;
    }
    // The "96" exits as "product grade quantity document".
    QStringList saidas()
    {
        QStringList r;
        for (const db::Linha &l :
             cx->consultar(S("SELECT CODPROD, CODGRADE, QUANTIDADE, DOCUMENTO FROM MVGERAL "
                             "WHERE TIPOMOV = '96' ORDER BY CODPROD, CODGRADE")))
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(l.texto(u"CODPROD"), l.texto(u"CODGRADE"), l.decimal(u"QUANTIDADE").texto(3),
                          l.texto(u"DOCUMENTO").trimmed());
        return r;
    }
    Decimal leitura(const char *bico, const char *coluna = "ENCERRANTEINI")
    {
        return cx
            ->consultar(QStringLiteral("SELECT %1 AS V FROM BOMBAS WHERE CODEMPRESA = '01' AND CODBICO = :PB")
                            .arg(QLatin1String(coluna)),
                        {{S("PB"), QString::fromLatin1(bico)}})
            .primeira()
            .decimal(u"V");
    }
    // Everything a save writes, as row counts.
    QString rastro()
    {
        QStringList r;
        for (const char *t : {"FECHAMC", "FECHAMI", "FECHAMP", "FECHAMF", "MOVIMEN", "PEDIDOC", "PEDIDOI"})
            r << QStringLiteral("%1=%2").arg(QLatin1String(t)).arg(conta(QString::fromLatin1(t)));
        r << QStringLiteral("MVGERAL96=%1").arg(conta(S("MVGERAL WHERE TIPOMOV = '96'")));
        r << QStringLiteral("ABERTOS=%1").arg(conta(S("MVTURNO WHERE STATUS = 'N'")));
        return r.join(QLatin1Char(' '));
    }
};

// --- Start ---

TEST_F(EncerrantesTest, InicioRecusadoComAMensagemDeCadaCaso)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> prepara;
        QDate abertura;
        const char *turno;
        const char *mensagem;
    };
    const std::vector<Caso> casos = {
        {"ja encerrado",
         [this] {
             sql("INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO) VALUES ('01', "
                 "'2012-03-15', '01')");
         },
         k15, "01", "Já existe encerramento do turno na data digitada!"},
        {"sem abertura", [] {}, k15, "02", "Não houve abertura do turno data digitada!"},
        {"sem abertura na data", [] {}, k14, "01", "Não houve abertura do turno data digitada!"},
        {"aberto no dia anterior mais tarde",
         [this] { turnos->abre(S("02"), k14, QTime(20, 0), k15, QTime(2, 0), {S("0001")}); }, k15, "01",
         "Existe um turno aberto anterior ao turno digitado!"},
        {"aberto antes no mesmo dia",
         [this] { turnos->abre(S("02"), k15, QTime(5, 0), k15, QTime(6, 0), {S("0001")}); }, k15, "01",
         "Existe um turno aberto anterior ao turno digitado!"},
        {"sem bombas", [this] { sql("DELETE FROM BOMBAS"); }, k15, "01", "Não há bombas cadastradas!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        cx->iniciarTransacao();
        c.prepara();
        const auto r = inicia(QString::fromLatin1(c.turno), c.abertura);
        teste::confereRecusa(r, {c.mensagem, shell::TipoMensagem::Informacao, "Informação"});
        EXPECT_TRUE(r.encerramento.bicos.empty());
        cx->desfazerTransacao();
    }
}

// A closing not stored on the date is refused as the start's refusals are, with nothing loaded.
TEST_F(EncerrantesTest, CargaSemEncerramentoNaDataRecusada)
{
    const auto r = posto::FCarregaEncerramento(*cx, S("01"), S("01"), k15, parametros());
    teste::confereRecusa(r, {"Não existe encerramento do turno na data digitada!",
                             shell::TipoMensagem::Informacao, "Informação"});
    EXPECT_TRUE(r.encerramento.codTurno.isEmpty());
    EXPECT_TRUE(r.encerramento.bicos.empty());
}

TEST_F(EncerrantesTest, OutrasFiliaisEAberturasPosterioresNaoBloqueiamOInicio)
{
    teste::ConstrutorTurno(*cx, S("02")).abre(S("01"), k14, QTime(6, 0), k14, QTime(14, 0), {S("0001")});
    turnos->abre(S("02"), k15, QTime(14, 0), k15, QTime(22, 0), {S("0001")});
    const auto r = inicia();
    EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(r.encerramento.controles, controles);
    EXPECT_EQ(r.encerramento.frentistas.size(), 2u);
}

TEST_F(EncerrantesTest, MensagemDasContasCaixaEmBranco)
{
    auto p = parametros();
    const QString m = posto::FMensagemContasEncerrante(p);
    EXPECT_TRUE(m.startsWith(S("Atenção!\rNão foi encontrado conta caixa para:\rEncerrante em Cheque\r")));
    EXPECT_FALSE(m.contains(S("Encerrante em Dinheiro")));
    EXPECT_FALSE(m.contains(S("Encerrante em Cartão\r")));
    EXPECT_TRUE(
        m.endsWith(S("Serviços em Cheque-Troco\rO sistema não irá gerar conta caixa para os dados listados "
                     "acima!")));
    for (auto &item : p.contas)
        item.second = S("1010001");
    EXPECT_EQ(posto::FMensagemContasEncerrante(p), QString());
    // The four CTF and change-cheque accounts alone raise nothing.
    for (const char *c : {"CTACXENCCTF", "CTACXENCCHTROCO", "CTACXSERCTF", "CTACXSERCHTROCO"})
        p.contas[QString::fromLatin1(c)].clear();
    EXPECT_EQ(posto::FMensagemContasEncerrante(p), QString());
    // None set, as on a new database: one short text naming where they are set.
    for (auto &item : p.contas)
        item.second.clear();
    EXPECT_EQ(
        posto::FMensagemContasEncerrante(p),
        S("Atenção!\rNenhuma conta caixa do encerramento foi informada: o sistema não irá gerar conta "
          "caixa para os encerrantes e serviços.\rInforme-as em Cadastros -> Parâmetros -> Vorev, página "
          "Encerrantes, \"Contas Caixas para\"."));
}

// --- Nozzles ---

TEST_F(EncerrantesTest, LinhasDosBicosNoInicio)
{
    sql("UPDATE BOMBAS SET ENCERRANTEINI = 950, VIRABOMBA = 1000 WHERE CODBICO = '01/01'");
    sql("UPDATE BOMBAS SET ATIVO = 'N' WHERE CODBICO = '02/03'");
    cupom(0, kB1, "50");
    cupom(1, kB1, "30");
    // Two prices on one nozzle: both count, at the litre-weighted price.
    cupom(0, kB2, "30");
    auto caro = cupomDe(1, kB2, "20");
    caro.preco = D("5.500");
    turnos->cupom(caro);
    sql("UPDATE VENDPDV SET VLRUNIT = 5 WHERE CODBICO = '01/02' AND QUANTIDADE = 30");
    turnos->afericao(controles.at(0), S("01/02"), k15, D("20"));

    const posto::Encerramento e = iniciado();
    ASSERT_EQ(e.bicos.size(), 2u); // 02/03 is inactive
    const auto &b1 = bicoDe(e, "01/01");
    EXPECT_EQ(b1.final, D("30"));
    EXPECT_EQ(b1.virada, D("1000"));
    EXPECT_EQ(b1.saida, D("80"));
    EXPECT_EQ(b1.finalFixo, D("30"));
    const auto &b2 = bicoDe(e, "01/02");
    EXPECT_EQ(b2.final, D("1070"));
    EXPECT_EQ(b2.afericao, D("20"));
    EXPECT_EQ(b2.saida, D("50"));
    EXPECT_EQ(b2.litrosCupom, D("50"));
    EXPECT_EQ(b2.totalItem, D("260.00"));
    EXPECT_EQ(b2.precoBomba, D("5.200"));
    EXPECT_EQ(b2.codGrade, S("0102"));
    EXPECT_EQ(b2.produto, S("GASOLINA - TANQUE GASOLINA COMUM"));
    // One product row for both nozzles of the grade.
    ASSERT_EQ(e.produtos.size(), 1u);
    EXPECT_EQ(e.produtos[0].quantidade, D("130"));
    EXPECT_EQ(e.produtos[0].totalItem, D("660.00"));
    EXPECT_EQ(e.produtos[0].flag, S("*"));
}

TEST_F(EncerrantesTest, CuponsCanceladosETransferidosContamPorUmaSoRegra)
{
    auto nulo = cupomDe(0, kB1, "10");
    nulo.cancelado.reset();
    turnos->cupom(nulo);
    auto cancelado = cupomDe(0, kB1, "7");
    cancelado.cancelado = S("S");
    turnos->cupom(cancelado);
    auto itemCancelado = cupomDe(0, kB1, "3");
    itemCancelado.itemCancelado = S("S");
    turnos->cupom(itemCancelado);
    // A coupon of another shift carried into this one counts here; one of this shift carried
    // into another counts there.
    const QStringList outro =
        turnos->abre(S("02"), k15, QTime(14, 0), k15, QTime(22, 0), {S("0001")}, S("S"));
    auto vindo = cupomDe(0, kB2, "4");
    vindo.controle = outro.front();
    vindo.controleAnterior = controles.at(0);
    turnos->cupom(vindo);
    auto ido = cupomDe(0, kB2, "6");
    ido.controleAnterior = outro.front();
    turnos->cupom(ido);

    const posto::Encerramento e = iniciado();
    EXPECT_EQ(bicoDe(e, "01/01").saida, D("10"));
    EXPECT_EQ(bicoDe(e, "01/02").saida, D("4"));
    // The null coupon's money counts too (the item-cancelled one is a paid coupon).
    // Money goes by the coupon's own control: the carried-over one's too.
    EXPECT_EQ(e.frentistas.at(0)[C::Dinheiro], D("50.00") + D("15.00") + D("33.00"));
}

TEST(FormataGridBombas, LeiturasDigitadas)
{
    struct Caso
    {
        const char *nome;
        int coluna;
        const char *texto;
        bool encFinalMenor;
        bool aceita;
        const char *mensagem;
        const char *final;
        const char *saida;
    };
    // Initial 1000, coupons 50 L, calibration 20 in the final (1070), no rollover; or initial 950,
    // 80 L with rollover 1000 (final 30).
    const std::vector<Caso> casos = {
        {"aferição menor", 4, "5", false, true, "", "1055", "50"},
        {"aferição zero", 4, "0", false, true, "", "1050", "50"},
        {"aferição inválida", 4, "x", false, false, "Valor da aferição inválido!", "1050", "50"},
        {"final maior", 3, "1080", false, true, "", "1080", "60"},
        {"final com vírgula", 3, "1.080,5", false, true, "", "1080.5", "60.5"},
        {"final menor recusado", 3, "1040", false, false,
         "O valor final bomba 01/01 não pode ser menor que o valor original do encerrante!\rEncerrante "
         "original: "
         "1050,000.",
         "1070", "50"},
        {"final menor aceito", 3, "1040", true, true, "", "1040", "20"},
        {"final inválido", 3, "abc", false, false, "Valor final inválido!", "1070", "50"},
        {"final negativo", 3, "-1", true, false, "Valor final inválido!", "1070", "50"},
        {"aferição negativa", 4, "-5", false, false, "A aferição não pode ser negativa!", "1070", "50"},
        {"outra coluna", 2, "9", false, true, "", "1070", "50"},
        // What the columns and the difference order's line hold, at 6,29 a litre.
        {"totalizador de 9 dígitos", 3, "999999999", false, true, "", "999999999", "999998979"},
        {"final de 14 dígitos sem virada", 3, "12345678901234", false, false,
         "A saída da bomba 01/01 maior que o campo permite (99.999.999.999,9999)!", "1070", "50"},
        {"final além da coluna", 3, "123456789012345", false, false,
         "O valor final da bomba 01/01 maior que o campo permite (99.999.999.999.999,9999)!", "1070", "50"},
        {"valor da saída além da linha do pedido", 3, "2000001020", false, false,
         "O valor da saída da bomba 01/01 maior que o campo permite (9.999.999.999,9999)!", "1070", "50"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        posto::LinhaBico b;
        b.codBico = S("01/01");
        b.inicial = D("1000");
        b.finalFixo = D("1050");
        b.litrosCupom = D("50");
        b.afericao = D("20");
        b.somada = D("20");
        b.final = D("1070");
        b.precoPista = D("6.29");
        posto::PRecalculaSaida(b);
        posto::ParametrosEncerrante p;
        p.encFinalMenor = c.encFinalMenor;
        const auto r = posto::FFormataGridBombas(b, c.coluna, QString::fromUtf8(c.texto), p);
        EXPECT_EQ(r.aceita(), c.aceita);
        teste::confereRecusa(r, {c.mensagem, shell::TipoMensagem::Informacao, "Informação", "GridBombas"});
        EXPECT_EQ(b.final, D(c.final));
        EXPECT_EQ(b.saida, D(c.saida));
    }
    posto::LinhaBico v;
    v.codBico = S("01/01");
    v.inicial = D("950");
    v.final = v.finalFixo = D("30");
    v.litrosCupom = D("80");
    v.virada = v.viraBomba = D("1000");
    posto::PRecalculaSaida(v);
    const auto r = posto::FFormataGridBombas(v, 3, S("1001"), {});
    EXPECT_FALSE(r.aceita());
    EXPECT_EQ(r.texto,
              S("O valor final da bomba 01/01 não pode ser maior que o valor da virada bomba!\rValor da "
                "virada Bomba: 1000,000."));
    EXPECT_EQ(v.final, D("30"));
    EXPECT_EQ(v.saida, D("80"));
    EXPECT_TRUE(posto::FFormataGridBombas(v, 3, S("40"), {}).aceita());
    EXPECT_EQ(v.saida, D("90"));
}

// A nozzle that rolls over at 1000: initial 990, coupons 5 L, the final 995 as the start left it
// (or, with 10 L of calibration, 5 past the rollover).
TEST(FormataGridBombas, ViradaDaBomba)
{
    using R = posto::RespostaVirada;
    struct Caso
    {
        const char *nome;
        const char *afericao;
        int coluna;
        const char *texto;
        bool encFinalMenor;
        posto::RespostaVirada resposta;
        bool pergunta;
        const char *mensagem; // "" accepted (or asked)
        const char *final, *virada, *saida;
    };
    const std::vector<Caso> casos = {
        {"final abaixo do inicial pergunta a virada", "0", 3, "5", true, R::Pergunta, true,
         "O valor final da bomba 01/01 é menor que o valor inicial!\rConfirma a virada da bomba em 1000,000? "
         "Saída: 15,000 litros.",
         "995", "0", "5"},
        {"virada confirmada", "0", 3, "5", true, R::Confirmada, false, "", "5", "1000", "15"},
        {"virada confirmada sem final menor", "0", 3, "5", false, R::Confirmada, false, "", "5", "1000",
         "15"},
        {"virada negada é um final menor", "0", 3, "5", true, R::Negada, false, "", "5", "0", "-985"},
        {"virada negada sem final menor", "0", 3, "5", false, R::Negada, false,
         "O valor final bomba 01/01 não pode ser menor que o valor original do encerrante!\rEncerrante "
         "original: 995,000.",
         "995", "0", "5"},
        {"acima do inicial não é virada", "0", 3, "994", false, R::Pergunta, false,
         "O valor final bomba 01/01 não pode ser menor que o valor original do encerrante!\rEncerrante "
         "original: 995,000.",
         "995", "0", "5"},
        {"final acima da virada", "0", 3, "1001", true, R::Confirmada, false,
         "O valor final da bomba 01/01 não pode ser maior que o valor da virada bomba!\rValor da virada "
         "Bomba: 1000,000.",
         "995", "0", "5"},
        {"aferição que passa da virada", "0", 4, "10", false, R::Pergunta, false, "", "5", "1000", "5"},
        {"leitura real com a aferição virada", "10", 3, "5", false, R::Pergunta, false, "", "5", "1000", "5"},
        {"aferição tirada desfaz a virada", "10", 4, "0", false, R::Pergunta, false, "", "995", "0", "5"},
        {"aferição negativa não muda a linha", "10", 4, "-10", false, R::Pergunta, false,
         "A aferição não pode ser negativa!", "5", "1000", "5"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        posto::LinhaBico b;
        b.codBico = S("01/01");
        b.inicial = D("990");
        b.viraBomba = D("1000");
        b.litrosCupom = D("5");
        b.finalFixo = D("995");
        b.afericao = b.somada = D(c.afericao);
        posto::PPoeLeituraBico(b, b.inicial + b.litrosCupom + b.afericao);
        posto::PRecalculaSaida(b);
        posto::ParametrosEncerrante p;
        p.encFinalMenor = c.encFinalMenor;
        const auto r = posto::FFormataGridBombas(b, c.coluna, QString::fromUtf8(c.texto), p, c.resposta);
        EXPECT_EQ(r.perguntaVirada, c.pergunta);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(b.final, D(c.final));
        EXPECT_EQ(b.virada, D(c.virada));
        EXPECT_EQ(b.saida, D(c.saida));
    }
}

// --- Attendants ---

TEST_F(EncerrantesTest, DinheiroDosFrentistas)
{
    auto troco = cupomDe(0, kB1, "10");
    troco.dinheiro = D("50.00");
    troco.troco = D("10.00");
    turnos->cupom(troco);
    auto consumo = cupomDe(1, kB1, "6");
    consumo.dinheiro = D("0");
    consumo.consumoProprio = D("30.00");
    turnos->cupom(consumo);
    posto::Encerramento e = iniciado();
    ASSERT_EQ(e.frentistas.size(), 2u);
    EXPECT_EQ(e.frentistas[0].nome, S("ANA"));
    EXPECT_EQ(e.frentistas[0][C::Dinheiro], D("40.00"));
    EXPECT_EQ(e.frentistas[0][C::ConsumoProprio], D("0"));
    EXPECT_EQ(e.frentistas[1][C::Dinheiro], D("0"));
    EXPECT_EQ(e.frentistas[1][C::ConsumoProprio], D("30.00"));
    EXPECT_EQ(e.totais[C::ConsumoProprio], D("30.00"));
    // Typing the second attendant's cash moves the closing's total at once.
    const auto livre = posto::FDireitosEncerrante(parametros(), false);
    ASSERT_TRUE(posto::FAlteraFrentista(e, 1, C::Dinheiro, D("25.00"), livre));
    EXPECT_EQ(e.totais[C::Dinheiro], D("65.00"));
    EXPECT_EQ(e.totais.caixa, D("65.00"));
    EXPECT_FALSE(posto::FAlteraFrentista(e, 2, C::Dinheiro, D("1"), livre));
    EXPECT_FALSE(posto::FAlteraFrentista(e, 0, C::Sangria, D("1"), livre));
}

TEST_F(EncerrantesTest, ExemploCompostoDoDinheiro)
{
    auto c = cupomDe(0, kB1, "100");
    c.dinheiro = D("500.00");
    turnos->cupom(c);
    const QString ct = controles.at(0);
    turnos->suprimento(ct, D("100"));
    turnos->suprimento(ct, D("70"), false); // never counts
    turnos->sangria(ct, D("200"));
    turnos->vale(ct, S("0001"), S("01"), k15, D("20"));
    turnos->despesa(ct, S("0001"), S("01"), k15, D("15"));
    turnos->recebimento(ct, S("0001"), S("01"), k15, D("50"), D("5"));
    turnos->troca(ct, k15, D("30"), D("30"));
    struct Caso
    {
        const char *sup, *san, *dinheiro;
    };
    for (const Caso &k : {Caso{"S", "S", "380.00"}, Caso{"I", "N", "580.00"}, Caso{"N", "S", "280.00"}}) {
        SCOPED_TRACE(k.sup + std::string(k.san));
        cx->executar(S("UPDATE PARAPOSTO SET SUPENCERRANTE = :A, SANENCERRANTE = :B"),
                     {{S("A"), QString::fromLatin1(k.sup)}, {S("B"), QString::fromLatin1(k.san)}});
        const posto::Encerramento e = iniciado();
        EXPECT_EQ(e.frentistas.at(0)[C::Dinheiro], D(k.dinheiro));
        EXPECT_EQ(e.frentistas.at(0)[C::Cheque], D("30"));
    }
}

TEST_F(EncerrantesTest, DireitosDeEdicao)
{
    auto p = parametros();
    p.usuaAdminEnc = true;
    p.listaEncerrante = S("&0#&6#");
    const auto restrito = posto::FDireitosEncerrante(p, false);
    for (const auto &i : posto::itensPagamento())
        EXPECT_EQ(restrito.podeEditar(i.campo), i.campo == C::Dinheiro || i.campo == C::Cartao) << i.item;
    EXPECT_FALSE(restrito.podeEditar(C::ConsumoProprio));
    EXPECT_FALSE(restrito.finalBomba);
    EXPECT_FALSE(restrito.afericao);
    p.listaEncerrante = S("&9#&10#");
    EXPECT_TRUE(posto::FDireitosEncerrante(p, false).finalBomba);
    EXPECT_TRUE(posto::FDireitosEncerrante(p, false).afericao);
    const auto admin = posto::FDireitosEncerrante(p, true);
    EXPECT_TRUE(admin.podeEditar(C::Credito));
    EXPECT_TRUE(admin.podeEditar(C::ConsumoProprio));
    EXPECT_FALSE(admin.podeEditar(C::Sangria));
    const auto desligado = posto::FDireitosEncerrante(p, true, false);
    EXPECT_FALSE(desligado.podeEditar(C::Dinheiro));
    EXPECT_FALSE(desligado.finalBomba);
}

// --- Save ---

TEST_F(EncerrantesTest, CaixaQueNaoConfereNaoGrava)
{
    sql("UPDATE PARAPOSTO SET PERMITEDIFENC = NULL");
    posto::Encerramento e = iniciado();
    e.totais.caixa = D("1000.00");
    e.totais.movimento = D("999.99");
    const QString antes = rastro();
    EXPECT_EQ(grava(e), S("O caixa do fechamento não confere com o total do movimento!"));
    EXPECT_EQ(rastro(), antes);
    sql("UPDATE PARAPOSTO SET PERMITEDIFENC = 'S'");
    EXPECT_EQ(posto::FConfereCaixa(e, parametros()), QString());
}

TEST_F(EncerrantesTest, GravaEncerramentoCompleto)
{
    cupom(0, kB1, "30"); // 150.00 in cash
    cupom(1, kB3, "10"); // 40.00 in cash
    posto::Encerramento e = iniciado();
    ASSERT_EQ(grava(e), QString());
    EXPECT_EQ(e.numOrd.size(), 10);
    EXPECT_EQ(conta(S("FECHAMC WHERE NUMORD = '") + e.numOrd + S("'")), 1);
    EXPECT_EQ(conta(S("FECHAMI")), 3);
    EXPECT_EQ(conta(S("FECHAMP")), 2);
    EXPECT_EQ(conta(S("FECHAMF WHERE TIPOMOV = 'V'")), 2);
    EXPECT_EQ(
        conta(S("MVTURNO WHERE STATUS = 'S' AND DTFECHAMENTO = '2012-03-15' AND HRFECHAMENTO IS NOT NULL")),
        2);
    EXPECT_EQ(saidas(),
              (QStringList{S("000045 0102 30.000 ") + e.numOrd, S("000046 0203 10.000 ") + e.numOrd}));
    EXPECT_EQ(conta(S("MVGERAL WHERE TIPOAGENTE = 'E' AND CODIGOAGENTE = '0000000000'")), 2);
    EXPECT_EQ(leitura("01/01"), D("1030"));
    EXPECT_EQ(leitura("01/02"), D("1000"));
    EXPECT_EQ(leitura("01/01", "JAENCERROU"), D("1"));
    // A closed nozzle with no litres is marked too.
    EXPECT_EQ(leitura("01/02", "JAENCERROU"), D("1"));
    const db::Resultado m = cx->consultar(S("SELECT * FROM MOVIMEN"));
    ASSERT_EQ(m.quantidade(), 1);
    const db::Linha &l = m.primeira();
    EXPECT_EQ(l.texto(u"DC"), S("C"));
    EXPECT_EQ(l.decimal(u"VALORMOV"), D("190.00"));
    EXPECT_EQ(l.texto(u"CONTACX"), S("1010001"));
    EXPECT_EQ(l.texto(u"NUMDOCORIG"), S("01") + e.numOrd);
    EXPECT_EQ(l.texto(u"HISTORICO"), S("ENCERRANTE A DINHEIRO, TURNO 01 MANHA\\15/03/2012"));
    EXPECT_EQ(l.texto(u"NUMORD").size(), 12);
    EXPECT_EQ(conta(S("MVINTEG WHERE TABELA = 'FECHAMC' AND ACAO = 'I'")), 1);
    EXPECT_EQ(conta(S("MOVLOG WHERE NOMETAB = 'FECHAMI'")), 3);
    // Stored, the closing reads back as it was saved.
    const posto::Encerramento c = carregado();
    EXPECT_EQ(c.numOrd, e.numOrd);
    EXPECT_EQ(c.controles.size(), 2);
    EXPECT_EQ(c.bicos.size(), 3u);
    EXPECT_EQ(bicoDe(c, "01/01").final, D("1030"));
    EXPECT_EQ(c.frentistas.size(), 2u);
    EXPECT_EQ(c.totais[C::Dinheiro], D("190.00"));
    EXPECT_EQ(c.frentistas[0].total(), D("150.00"));
    EXPECT_EQ(
        cx->consultar(S("SELECT TOTAL FROM FECHAMF WHERE CODVENDEDOR = '0001'")).primeira().decimal(u"TOTAL"),
        D("150.00"));
}

TEST_F(EncerrantesTest, SemContaOuSemValorNaoHaLinhaDeCaixa)
{
    sql("UPDATE PARAPOSTO SET CTACXENCDINHEIRO = NULL");
    cupom(0, kB1, "30");
    posto::Encerramento e = iniciado();
    ASSERT_EQ(grava(e), QString());
    EXPECT_EQ(conta(S("MOVIMEN")), 0);
}

TEST_F(EncerrantesTest, OperacaoQueJaMovimentaEstoqueNaoGeraSaida)
{
    sql("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('500', 'VENDA ECF', 'S')");
    sql("INSERT INTO PARAMECF (CODEMPRESA, CDOPERECF) VALUES ('01', '500')");
    cupom(0, kB1, "30");
    posto::Encerramento e = iniciado();
    ASSERT_EQ(grava(e), QString());
    EXPECT_EQ(saidas(), QStringList());
    EXPECT_EQ(conta(S("FECHAMP")), 1);
}

// A reading that reached the closing past the grid (14 digits, no rollover) is refused by the save
// in the shared rule's words, and nothing of the closing is written.
TEST_F(EncerrantesTest, LeituraAlemDasColunasNaoGrava)
{
    posto::Encerramento e = iniciado();
    e.bicos[0].final = D("12345678901234");
    posto::PRecalculaSaida(e.bicos[0]);
    EXPECT_EQ(grava(e), S("A saída da bomba ") + e.bicos[0].codBico +
                            S(" maior que o campo permite (99.999.999.999,9999)!"));
    EXPECT_EQ(conta(S("FECHAMC")), 0);
    EXPECT_EQ(conta(S("FECHAMI")), 0);
}

TEST_F(EncerrantesTest, PedidoDaDiferencaEAlteracoes)
{
    sql("UPDATE PARAPOSTO SET GERAPEDDIFENC = 'S'");
    sql("UPDATE BOMBAS SET PRECOVENDA = 5.1 WHERE CODBICO = '01/01'");
    sql("UPDATE BOMBAS SET PRECOVENDA = 5.3 WHERE CODBICO = '01/02'");
    cupom(0, kB1, "10");
    cupom(1, kB2, "10");
    posto::Encerramento e = iniciado();
    const auto p = parametros();
    ASSERT_TRUE(posto::FFormataGridBombas(e.bicos[0], 3, S("1022.5"), p).aceita());
    ASSERT_TRUE(posto::FFormataGridBombas(e.bicos[1], 3, S("1017.5"), p).aceita());
    posto::PMontaGridProdutos(*cx, e, p);
    ASSERT_EQ(grava(e), QString());
    EXPECT_EQ(e.tipoPedido, S("55"));
    EXPECT_EQ(e.codPedido.size(), 8);
    const db::Resultado i = cx->consultar(S("SELECT * FROM PEDIDOI"));
    ASSERT_EQ(i.quantidade(), 1);
    EXPECT_EQ(i.primeira().decimal(u"QUANTIDADE"), D("20"));
    EXPECT_EQ(i.primeira().decimal(u"PRECOUNIT"), D("5.3"));
    const db::Linha h = cx->consultar(S("SELECT * FROM PEDIDOC")).primeira();
    EXPECT_EQ(h.texto(u"TIPOPEDIDO"), S("55"));
    EXPECT_EQ(h.texto(u"CODCLIENTE"), S("99999999"));
    EXPECT_EQ(h.texto(u"FATURADO"), S("S"));
    EXPECT_EQ(h.texto(u"TURNO"), S("01"));
    // The pumps' litres leave stock: 22.5 + 17.5.
    EXPECT_EQ(saidas(), (QStringList{S("000045 0102 40.000 ") + e.numOrd}));
    const QString numOrd = e.numOrd, pedido = e.codPedido;
    const QString caixa = cx->consultar(S("SELECT NUMORD FROM MOVIMEN")).primeira().texto(u"NUMORD");

    // Altered: the same number, a fresh order, fresh cash rows, still one exit.
    posto::Encerramento a = carregado();
    ASSERT_EQ(posto::FConfereUltimoEncerramento(*cx, a), QString());
    ASSERT_TRUE(posto::FFormataGridBombas(a.bicos[0], 3, S("1012.5"), p).aceita());
    posto::PMontaGridProdutos(*cx, a, p);
    ASSERT_EQ(grava(a), QString());
    EXPECT_EQ(a.numOrd, numOrd);
    EXPECT_NE(a.codPedido, pedido);
    EXPECT_EQ(conta(S("PEDIDOC")), 1);
    EXPECT_EQ(cx->consultar(S("SELECT QUANTIDADE FROM PEDIDOI")).primeira().decimal(u"QUANTIDADE"), D("10"));
    EXPECT_EQ(conta(S("MOVIMEN")), 1);
    EXPECT_NE(cx->consultar(S("SELECT NUMORD FROM MOVIMEN")).primeira().texto(u"NUMORD"), caixa);
    EXPECT_EQ(saidas(), (QStringList{S("000045 0102 30.000 ") + numOrd}));

    // Altered again without a difference: no order, its key cleared.
    posto::Encerramento b = carregado();
    ASSERT_TRUE(posto::FFormataGridBombas(b.bicos[0], 3, S("1010"), p).aceita());
    ASSERT_TRUE(posto::FFormataGridBombas(b.bicos[1], 3, S("1010"), p).aceita());
    posto::PMontaGridProdutos(*cx, b, p);
    ASSERT_EQ(grava(b), QString());
    EXPECT_EQ(conta(S("PEDIDOC")), 0);
    EXPECT_EQ(conta(S("PEDIDOI")), 0);
    EXPECT_EQ(conta(S("FECHAMC WHERE TIPOPEDIDO IS NULL AND CODPEDIDO IS NULL")), 1);
    EXPECT_EQ(saidas(), (QStringList{S("000045 0102 20.000 ") + numOrd}));
    EXPECT_EQ(b.numOrd, numOrd);
}

// Nozzle 01/01 with its rollover, coupons and calibration, the final typed (none: as the start left
// it), saved, then altered with the final typed again: the litres, the difference order, the stock
// exit and the coupons' money agree every time.
TEST_F(EncerrantesTest, ViradaEAfericaoNoPedidoNaSaidaENoDinheiro)
{
    struct Caso
    {
        const char *nome;
        const char *inicial, *vira, *litrosCupom, *afericao;
        const char *digitado; // nullptr: not typed
        bool encFinalMenor;
        const char *finalNoInicio;
        bool pergunta; // the rollover is asked before it is taken
        const char *saida, *pedido, *baixa, *dinheiro;
    };
    const std::vector<Caso> casos = {
        {"aferição fica fora do pedido", "1000", "0", "30", "10", nullptr, false, "1040", false, "30", "0",
         "30", "150.00"},
        {"só os litros além dos cupons vão ao pedido", "1000", "0", "30", "10", "1045", false, "1040", false,
         "35", "5", "35", "150.00"},
        {"aferição que vira a bomba", "970", "1000", "25", "10", nullptr, false, "5", false, "25", "0", "25",
         "125.00"},
        {"leitura real depois da virada pela aferição", "970", "1000", "25", "10", "5", false, "5", false,
         "25", "0", "25", "125.00"},
        {"virada que os cupons não mostram", "990", "1000", "5", "0", "5", true, "995", true, "15", "10",
         "15", "25.00"},
        {"virada que os cupons não mostram sem final menor", "990", "1000", "5", "0", "5", false, "995", true,
         "15", "10", "15", "25.00"},
        {"virada nos cupons", "950", "1000", "80", "0", nullptr, false, "30", false, "80", "0", "80",
         "400.00"},
        {"sem litros o dinheiro dos cupons fica", "1000", "0", "5", "0", "1000", true, "1005", false, "0",
         "0", "0", "25.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        cx->iniciarTransacao();
        cx->executar(S("UPDATE PARAPOSTO SET GERAPEDDIFENC = 'S', ENCFINALMENOR = :P"),
                     {{S("P"), c.encFinalMenor ? S("S") : S("N")}});
        cx->executar(S("UPDATE BOMBAS SET ENCERRANTEINI = :PI, VIRABOMBA = :PV WHERE CODBICO = '01/01'"),
                     {{S("PI"), D(c.inicial)}, {S("PV"), D(c.vira)}});
        cupom(0, kB1, c.litrosCupom);
        if (D(c.afericao) > Decimal(0))
            turnos->afericao(controles.at(0), kB1.codBico, k15, D(c.afericao));
        const auto p = parametros();
        posto::Encerramento e = iniciado();
        const auto indice = [&](const posto::Encerramento &x) {
            for (std::size_t i = 0; i < x.bicos.size(); ++i)
                if (x.bicos[i].codBico == kB1.codBico)
                    return i;
            return x.bicos.size();
        };
        ASSERT_LT(indice(e), e.bicos.size());
        EXPECT_EQ(e.bicos[indice(e)].final, D(c.finalNoInicio));
        if (c.digitado) {
            posto::LinhaBico &b = e.bicos[indice(e)];
            const auto r = posto::FFormataGridBombas(b, posto::kColunaFinal, S(c.digitado), p);
            EXPECT_EQ(r.perguntaVirada, c.pergunta) << r.texto.toStdString();
            if (c.pergunta) {
                EXPECT_EQ(b.final, D(c.finalNoInicio)); // nothing taken before the answer
                ASSERT_TRUE(posto::FFormataGridBombas(b, posto::kColunaFinal, S(c.digitado), p,
                                                      posto::RespostaVirada::Confirmada)
                                .aceita());
            } else
                ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
        }
        posto::PMontaGridProdutos(*cx, e, p);
        EXPECT_EQ(e.bicos[indice(e)].saida, D(c.saida));
        const Decimal finalGravado = e.bicos[indice(e)].final;
        const auto confere = [&](const char *quando) {
            SCOPED_TRACE(quando);
            const db::Linha h = cx->consultar(S("SELECT TOTMOVIMENTO, CODPEDIDO FROM FECHAMC")).primeira();
            EXPECT_EQ(h.nulo(u"CODPEDIDO"), D(c.pedido).zero());
            EXPECT_EQ(cx->consultar(S("SELECT SUM(QUANTIDADE) AS Q FROM PEDIDOI")).primeira().decimal(u"Q"),
                      D(c.pedido));
            EXPECT_EQ(cx->consultar(S("SELECT SUM(QUANTIDADE) AS Q FROM MVGERAL WHERE TIPOMOV = '96' AND "
                                      "CODPROD = '000045'"))
                          .primeira()
                          .decimal(u"Q"),
                      D(c.baixa));
            EXPECT_EQ(h.decimal(u"TOTMOVIMENTO"), D(c.dinheiro));
            EXPECT_EQ(leitura("01/01"), finalGravado);
        };
        ASSERT_EQ(grava(e, p), QString());
        confere("incluído");
        posto::Encerramento a = carregado();
        posto::LinhaBico &b = a.bicos[indice(a)];
        ASSERT_TRUE(posto::FFormataGridBombas(b, posto::kColunaFinal, finalGravado.texto(3), p).aceita());
        EXPECT_EQ(b.saida, D(c.saida));
        posto::PMontaGridProdutos(*cx, a, p);
        ASSERT_EQ(grava(a, p), QString());
        confere("alterado");
        cx->desfazerTransacao();
    }
}

TEST_F(EncerrantesTest, ExclusaoDesfazTudo)
{
    sql("UPDATE PARAPOSTO SET GERAPEDDIFENC = 'S'");
    cupom(0, kB1, "30");
    const QString antes = rastro();
    posto::Encerramento e = iniciado();
    ASSERT_TRUE(posto::FFormataGridBombas(e.bicos[0], 3, S("1040"), parametros()).aceita());
    posto::PMontaGridProdutos(*cx, e, parametros());
    ASSERT_EQ(grava(e), QString());
    ASSERT_EQ(conta(S("PEDIDOC")), 1);
    ASSERT_EQ(leitura("01/01"), D("1040"));
    EXPECT_EQ(exclui(carregado()), QString());
    EXPECT_EQ(rastro(), antes);
    EXPECT_EQ(conta(S("MVTURNO WHERE STATUS = 'N' AND DTFECHAMENTO IS NULL AND HRFECHAMENTO IS NULL")), 2);
    EXPECT_EQ(leitura("01/01"), D("1000"));
    EXPECT_EQ(leitura("01/01", "JAENCERROU"), D("0"));
    EXPECT_EQ(conta(S("MVINTEG WHERE TABELA = 'FECHAMC' AND ACAO = 'E'")), 1);
    // Closed again from scratch after the deletion.
    posto::Encerramento n = iniciado();
    EXPECT_EQ(bicoDe(n, "01/01").final, D("1030"));
}

TEST_F(EncerrantesTest, ExclusaoMantemAMarcaDoBicoComOutroEncerramento)
{
    cupom(0, kB1, "30");
    posto::Encerramento e = iniciado();
    // The afternoon closes later than the morning.
    auto manha = parametros(), tardeDoDia = parametros();
    manha.relogio = [] { return QTime(14, 0, 5); };
    tardeDoDia.relogio = [] { return QTime(22, 0, 5); };
    ASSERT_EQ(grava(e, manha), QString());
    EXPECT_EQ(e.hrEncerra, S("14:00:05"));
    const QStringList tarde = turnos->abre(S("02"), k15, QTime(14, 0), k15, QTime(22, 0), {S("0001")});
    turnos->cupom(tarde.front(), S("0001"), S("02"), k15, kB1, D("5"));
    auto r = posto::FIniciaEncerramento(*cx, S("01"), S("02"), k15, k15, parametros());
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(bicoDe(r.encerramento, "01/01").inicial, D("1030"));
    ASSERT_EQ(grava(r.encerramento, tardeDoDia), QString());
    EXPECT_EQ(exclui(carregado(k15, S("02"))), QString());
    EXPECT_EQ(leitura("01/01"), D("1030"));
    EXPECT_EQ(leitura("01/01", "JAENCERROU"), D("1"));
}

TEST_F(EncerrantesTest, SoOUltimoEncerramentoDaFilialMuda)
{
    cupom(0, kB1, "30");
    posto::Encerramento e = iniciado();
    ASSERT_EQ(grava(e), QString());
    // Another branch closing later does not block branch 01.
    sql("INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, HRENCERRA, NUMORD) VALUES ('02', "
        "'2012-03-16', '01', "
        "'08:00:00', '0000009999')");
    posto::Encerramento c = carregado();
    EXPECT_EQ(posto::FConfereUltimoEncerramento(*cx, c), QString());
    ASSERT_EQ(grava(c), QString());
    // A later one of branch 01 does.
    turnos->abre(S("01"), k16, QTime(6, 0), k16, QTime(14, 0), {S("0001")});
    auto r = posto::FIniciaEncerramento(*cx, S("01"), S("01"), k16, k16, parametros());
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    ASSERT_EQ(grava(r.encerramento), QString());
    const QString msg =
        S("O sistema não pode alterar ou excluir um encerrante enquanto existir um outro lançado após "
          "a ele!");
    posto::Encerramento velho = carregado();
    EXPECT_EQ(posto::FConfereUltimoEncerramento(*cx, velho), msg);
    const QString antes = rastro();
    EXPECT_EQ(grava(velho), S("Erro na Gravação!!!\rMotivo: ") + msg);
    EXPECT_EQ(exclui(velho), S("Erro na Exclusão!!!\rMotivo: ") + msg);
    EXPECT_EQ(rastro(), antes);
}

TEST_F(EncerrantesTest, FalhasDesfazemAGravacaoInteira)
{
    struct Caso
    {
        const char *nome;
        const char *prepara;
        const char *motivo;
        const char *razaoDoLivro; // the ledger's reason on the lines after the motivo; none: nothing after it
    };
    const std::vector<Caso> casos = {
        {"razão recusa o segundo produto",
         "CREATE TRIGGER RECUSA_DIESEL FOR MVGERAL BEFORE INSERT AS BEGIN IF (NEW.CODPROD = '000046') THEN "
         "EXCEPTION E_RECUSA_TESTE; END",
         "Não gravou o item \"000046\" no arquivo MvGeral, devido a ocorrência de um erro !",
         "Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:\r"},
        {"sem saldo da filial", "DELETE FROM SALDOST",
         "Saldo desta empresa não foi inicializado!\rO movimento de caixa não será realizado!", nullptr},
    };
    sql("CREATE EXCEPTION E_RECUSA_TESTE 'recusado'");
    cupom(0, kB1, "30");
    cupom(1, kB3, "10");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        sql(c.prepara);
        const QString antes = rastro();
        posto::Encerramento e = iniciado();
        const auto bicos = e.bicos;
        shell::MensageiroGravador mensagens;
        const QString motivo = S("Erro na Gravação!!!\rMotivo: ") + QString::fromUtf8(c.motivo);
        if (c.razaoDoLivro) {
            const QString t = grava(e);
            EXPECT_TRUE(t.startsWith(motivo + S("\r") + S(c.razaoDoLivro))) << t.toStdString();
            EXPECT_TRUE(t.contains(S("recusado"))) << t.toStdString();
        } else
            EXPECT_EQ(grava(e), motivo);
        EXPECT_EQ(rastro(), antes);
        EXPECT_EQ(leitura("01/01"), D("1000"));
        // What was typed stays for another try.
        EXPECT_TRUE(e.numOrd.isEmpty());
        EXPECT_EQ(e.bicos.size(), bicos.size());
        sql("DROP TRIGGER RECUSA_DIESEL");
        sql("CREATE TRIGGER RECUSA_DIESEL FOR MVGERAL BEFORE INSERT AS BEGIN END");
        sql("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) SELECT '01', DATE '2012-03-01', 0 FROM "
            "RDB$DATABASE "
            "WHERE NOT EXISTS (SELECT 1 FROM SALDOST)");
    }
    posto::Encerramento e = iniciado();
    EXPECT_EQ(grava(e), QString());
}

TEST_F(EncerrantesTest, DuasEstacoesEncerrandoOMesmoTurno)
{
    cupom(0, kB1, "30");
    auto outra = banco.conectar();
    posto::Encerramento a = iniciado();
    auto r = posto::FIniciaEncerramento(*outra, S("01"), S("01"), k15, k16,
                                        posto::FCarregaParametrosEncerrante(*outra, S("01"), S("007")));
    ASSERT_TRUE(r.aceita());
    ASSERT_EQ(grava(a), QString());
    try {
        posto::PGravaEncerrante(*outra, sessao, r.encerramento,
                                posto::FCarregaParametrosEncerrante(*outra, S("01"), S("007")));
        ADD_FAILURE() << "a segunda estação gravou";
    } catch (const shell::ErroNegocio &x) {
        EXPECT_EQ(x.texto(), S("Erro na Gravação!!!\rMotivo: O turno já foi encerrado em outra estação!"));
    }
    EXPECT_EQ(conta(S("FECHAMC")), 1);
    EXPECT_EQ(saidas().size(), 1);
    EXPECT_EQ(conta(S("MOVIMEN")), 1);
    EXPECT_EQ(leitura("01/01"), D("1030"));
}

// Workstations closing and altering the one closing of the shift at once: one closing, one exit
// per product matching it, one cash row, the readings equal to its finals.
TEST(EncerrantesConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = S("01");
    sessao.DataMovAtual = S("15/03/2012");
    sessao.UsuarioAtual = S("TESTE");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    const auto p = posto::FCarregaParametrosEncerrante(*c, S("01"), S("007"));
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        auto r = posto::FIniciaEncerramento(*c, S("01"), S("01"), k15, k15, p);
        if (!r.aceita())
            r = posto::FCarregaEncerramento(*c, S("01"), S("01"), k15, p);
        if (!r.aceita())
            continue; // deleted or not yet committed by another workstation
        posto::Encerramento &e = r.encerramento;
        if (!e.bicos.empty()) {
            posto::FFormataGridBombas(e.bicos[0], posto::kColunaFinal,
                                      (e.bicos[0].finalFixo + Decimal(filho + i)).texto(3), p);
            posto::PMontaGridProdutos(*c, e, p);
        }
        try {
            posto::PGravaEncerrante(*c, sessao, e, p);
        } catch (const shell::ErroNegocio &) {
            // another workstation saved first
        } catch (const std::exception &x) {
            ADD_FAILURE() << x.what();
        }
        EXPECT_FALSE(c->emTransacao());
    }
}

TEST_F(EncerrantesTest, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    cupom(0, kB1, "30");
    cupom(1, kB3, "10");
    teste::rodaFilhos(S("EncerrantesConcorrente.ProcessoFilho"), banco.parametros().banco, 4, 3);
    ASSERT_EQ(conta(S("FECHAMC")), 1);
    const QString numOrd = cx->consultar(S("SELECT NUMORD FROM FECHAMC")).primeira().texto(u"NUMORD");
    // One exit per product, equal to the stored quantity.
    QStringList esperadas;
    for (const db::Linha &l :
         cx->consultar(S("SELECT CODPROD, CODGRADE, QUANTIDADE FROM FECHAMP ORDER BY CODPROD")))
        esperadas << QStringLiteral("%1 %2 %3 %4")
                         .arg(l.texto(u"CODPROD"), l.texto(u"CODGRADE"), l.decimal(u"QUANTIDADE").texto(3),
                              numOrd);
    EXPECT_EQ(saidas(), esperadas);
    EXPECT_EQ(conta(S("MOVIMEN")), 1);
    EXPECT_EQ(conta(S("MVTURNO WHERE STATUS = 'S'")), 2);
    EXPECT_EQ(conta(S("FECHAMI JOIN BOMBAS ON (BOMBAS.CODEMPRESA = FECHAMI.CODEMPRESA AND BOMBAS.CODBICO = "
                      "FECHAMI.CODBICO) WHERE BOMBAS.ENCERRANTEINI = FECHAMI.FINAL")),
              3);
}

// The same workstations with the difference order on and a calibration on the diesel nozzle: one
// order at most, its litres on each product exactly the stored exit beyond the coupons.
TEST_F(EncerrantesTest, VariosProcessosComPedidoDaDiferenca)
{
    TESTE_SO_PELO_SERVIDOR();
    sql("UPDATE PARAPOSTO SET GERAPEDDIFENC = 'S'");
    cupom(0, kB1, "30");
    cupom(1, kB3, "10");
    turnos->afericao(controles.at(1), kB3.codBico, k15, D("5"));
    teste::rodaFilhos(S("EncerrantesConcorrente.ProcessoFilho"), banco.parametros().banco, 4, 3);
    ASSERT_EQ(conta(S("FECHAMC")), 1);
    const db::Linha h = cx->consultar(S("SELECT NUMORD, CODPEDIDO FROM FECHAMC")).primeira();
    const std::map<QString, Decimal> cupons = {{S("000045"), D("30")}, {S("000046"), D("10")}};
    QStringList esperados, saidasEsperadas;
    for (const db::Linha &l :
         cx->consultar(S("SELECT CODPROD, CODGRADE, QUANTIDADE FROM FECHAMP ORDER BY CODPROD"))) {
        const Decimal alem = l.decimal(u"QUANTIDADE") - cupons.at(l.texto(u"CODPROD"));
        if (alem > Decimal(0))
            esperados << l.texto(u"CODPROD") + S(" ") + alem.texto(3);
        saidasEsperadas << QStringLiteral("%1 %2 %3 %4")
                               .arg(l.texto(u"CODPROD"), l.texto(u"CODGRADE"),
                                    l.decimal(u"QUANTIDADE").texto(3), h.texto(u"NUMORD"));
    }
    EXPECT_EQ(saidas(), saidasEsperadas);
    QStringList itens;
    for (const db::Linha &l : cx->consultar(S("SELECT CODPROD, QUANTIDADE FROM PEDIDOI ORDER BY CODPROD")))
        itens << l.texto(u"CODPROD") + S(" ") + l.decimal(u"QUANTIDADE").texto(3);
    EXPECT_EQ(itens, esperados);
    EXPECT_EQ(conta(S("PEDIDOC")), esperados.isEmpty() ? 0 : 1);
    if (!esperados.isEmpty()) {
        EXPECT_EQ(cx->consultar(S("SELECT CODPEDIDO FROM PEDIDOC")).primeira().texto(u"CODPEDIDO"),
                  h.texto(u"CODPEDIDO"));
    }
}

} // namespace

// The shift's sums start from its own coupons, each control bounding the control index by
// itself (not by the branch alone), whatever the history holds: no natural read of the items or
// the products.
TEST(PlanoVendasTurno, CuponsDoTurnoPorIndice)
{
    teste::BancoTeste banco;
    posto::ParametrosSql p;
    const struct
    {
        const char *caso;
        QString sql;
        qsizetype controles;
    } casos[] = {
        {"bicos, um controle", posto::FSqlVendasPorBico({QStringLiteral("C1")}, false, p), 1},
        {"bicos por grupo, tres controles",
         posto::FSqlVendasPorBico({QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")}, true,
                                  p),
         3},
        {"caixa", posto::FSqlVendasCaixa(), 1},
        {"comparação, bicos", posto::FSqlVendasComparacao({QStringLiteral("C1"), QStringLiteral("C2")}, p),
         2},
        {"comparação, dinheiro", posto::FSqlCaixaComparacao({QStringLiteral("C1"), QStringLiteral("C2")}, p),
         2},
    };
    static const QRegularExpression indiceControle(QStringLiteral("ENCERRA_CONTROLE(?!ANTERIOR)"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString plano = teste::planoConsulta(banco.parametros(), c.sql);
        SCOPED_TRACE(plano.toStdString());
        EXPECT_FALSE(plano.contains(QLatin1String("NATURAL")));
        EXPECT_FALSE(plano.contains(QLatin1String("ORDER")));
        // The coupons first: the start of a join, or the whole plan of the cash sums.
        EXPECT_TRUE(plano.contains(QLatin1String("JOIN (ENCERRA INDEX (ENCERRA_CONTROLE")) ||
                    plano.startsWith(QLatin1String("PLAN (ENCERRA INDEX (ENCERRA_CONTROLE")));
        // One look-up per control at least: an IN list there would show the index once.
        EXPECT_GE(plano.count(indiceControle), c.controles);
        EXPECT_TRUE(plano.contains(QLatin1String("ENCERRA_CONTROLEANTERIOR")));
    }
}
