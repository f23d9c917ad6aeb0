// Reduction Z day data: the form's state driven without widgets on a real database (key checks,
// modes, branch and older "00" rows, rows changed by another workstation), the writers under a
// race between processes, and the listing compared with its page file.
#include "ListaImpressa.h"
#include "printing/ListaCadastroTexto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "station/DadosRedZ.h"
#include "station/EstadoDadosRedZ.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Golden.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using posto::BotaoRedZ;
using posto::CampoRedZ;
using posto::DadosRedZ;
using posto::TEstadoDadosRedZ;

namespace {

constexpr int kAnoBase = 0; // every two-digit year in the 1900s
const QDate k02(2024, 5, 2);

class DadosRedZTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }

    // A stored row of `empresa` with its grand total and net sales.
    void grava(const char *empresa, const char *pdv, const QDate &data, const char *total,
               const char *liquido = "0", db::Conexao *c = nullptr)
    {
        (c ? c : cx.get())
            ->executar(S("INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED, NUMULTRED, GRADTOTAL, TOTVENDLIQ) "
                         "VALUES (:E, :P, :D, '0001', :T, :L)"),
                       {{S("E"), QString::fromLatin1(empresa)},
                        {S("P"), QString::fromLatin1(pdv)},
                        {S("D"), data},
                        {S("T"), D(total)},
                        {S("L"), D(liquido)}});
    }
    // "branch pdv date number grand-total net-sales" of every row.
    QStringList linhas()
    {
        QStringList r;
        for (const db::Linha &l :
             cx->consultar(S("SELECT * FROM ECFGERAL ORDER BY CODEMPRESA, PDV, DTULTRED")))
            r << QStringList{l.texto(u"CODEMPRESA"),
                             l.texto(u"PDV"),
                             l.data(u"DTULTRED").toString(Qt::ISODate),
                             l.texto(u"NUMULTRED"),
                             l.decimal(u"GRADTOTAL").texto(2),
                             l.decimal(u"TOTVENDLIQ").texto(2)}
                     .join(QLatin1Char(' '));
        return r;
    }
    // Enter on the printer, then on the date.
    static bool chave(TEstadoDadosRedZ &e, const char *ecf, const char *data)
    {
        e.ecf = QString::fromUtf8(ecf);
        if (!e.ECFExit())
            return false;
        e.data = QString::fromUtf8(data);
        return e.DtUltRedExit();
    }

    // What the state has for the form to show.
    static QStringList textos(const TEstadoDadosRedZ &e)
    {
        QStringList t;
        for (const shell::Aviso &a : e.mensagens)
            t << a.texto;
        return t;
    }
    // The state itself shows nothing.
    void TearDown() override
    {
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens{true};
};

} // namespace

TEST_F(DadosRedZTest, CamposDeChaveCompletadosComZeros)
{
    const struct
    {
        const char *digitado, *ecf;
    } casos[] = {{"7", "0007"}, {" 12", "0012"}, {"0123", "0123"}, {"12345", "2345"}, {"A1", "00A1"}};
    TEstadoDadosRedZ e(*cx, S("01"), kAnoBase);
    e.PExecutaOpcao(shell::ModoTela::Inclusao);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        e.ecf = QString::fromUtf8(c.digitado);
        EXPECT_TRUE(e.ECFExit());
        EXPECT_EQ(e.ecf, QString::fromUtf8(c.ecf));
        EXPECT_EQ(e.foco, CampoRedZ::Data);
        e.numero = QString::fromUtf8(c.digitado);
        e.NumUltRedExit();
        EXPECT_EQ(e.numero, QString::fromUtf8(c.ecf));
    }
    e.ecf = S("  ");
    EXPECT_FALSE(e.ECFExit());
    EXPECT_EQ(e.foco, CampoRedZ::Ecf);
    EXPECT_EQ(textos(e), QStringList{S("ECF não pode ficar em branco !!!")});
}

TEST_F(DadosRedZTest, DataDaReducaoEmBrancoOuInvalidaFicaNoCampo)
{
    const struct
    {
        const char *digitado, *mensagem, *depois;
    } casos[] = {{"  /  /    ", "Data da Última Redução Z não pode ficar em branco !!!", "  /  /    "},
                 {"", "Data da Última Redução Z não pode ficar em branco !!!", ""},
                 {"31/02/2024", "Data Inválida !!!", ""},
                 {"45/13/2024", "Data Inválida !!!", ""}};
    TEstadoDadosRedZ e(*cx, S("01"), kAnoBase);
    e.PExecutaOpcao(shell::ModoTela::Inclusao);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        e.mensagens.clear();
        EXPECT_FALSE(chave(e, "7", c.digitado));
        EXPECT_EQ(textos(e), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(e.data, QString::fromUtf8(c.depois));
        EXPECT_EQ(e.foco, CampoRedZ::Data);
        EXPECT_TRUE(e.chaveHabilitada);
    }
    // A year closing up to three digits is warned of before the refusal.
    e.mensagens.clear();
    EXPECT_FALSE(chave(e, "7", "15/03/2 24"));
    EXPECT_EQ(textos(e), (QStringList{S("Atenção data suspeita:\r15/03/224"), S("Data Inválida !!!")}));
    EXPECT_EQ(e.mensagens[0].tipo, shell::TipoMensagem::Exclamacao);
    EXPECT_EQ(e.data, QString());
    EXPECT_TRUE(linhas().isEmpty());
}

// Inclusion from the key to the save, the next record ready at once; the same printer and date
// refused on leaving the date, before any amount.
TEST_F(DadosRedZTest, InclusaoGravaComAFilialAtualERecusaChaveRepetida)
{
    TEstadoDadosRedZ e(*cx, S("01"), kAnoBase);
    EXPECT_TRUE(e.habilitado(BotaoRedZ::Inc));
    EXPECT_FALSE(e.habilitado(BotaoRedZ::Ok));
    ASSERT_TRUE(e.PExecutaOpcao(shell::ModoTela::Inclusao));
    EXPECT_EQ(e.status, S("Inclusão"));
    EXPECT_EQ(e.foco, CampoRedZ::Ecf);
    EXPECT_FALSE(e.habilitado(BotaoRedZ::Inc));
    EXPECT_TRUE(e.habilitado(BotaoRedZ::Ok));
    ASSERT_TRUE(chave(e, "7", "02/05/2024"));
    EXPECT_FALSE(e.chaveHabilitada);
    EXPECT_TRUE(e.numeroHabilitado);
    EXPECT_TRUE(e.valoresHabilitados);
    EXPECT_EQ(e.foco, CampoRedZ::Numero);
    e.numero = S("12");
    e.valores = {D("123456.78"), D("1500.5"), D("10"), D("2.25"), D("100"), D("50"), D("1"), D("0.5")};
    ASSERT_TRUE(e.BtOk());
    EXPECT_EQ(linhas(), QStringList{"01 0007 2024-05-02 0012 123456.78 1500.50"});
    const auto lida = posto::FLeDadosRedZ(*cx, S("01"), S("0007"), k02);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->valores[7], D("0.5"));
    EXPECT_EQ(lida->valores[3], D("2.25"));
    // Ready for the next one.
    EXPECT_EQ(e.modo, shell::ModoTela::Inclusao);
    EXPECT_EQ(e.ecf, QString());
    EXPECT_TRUE(e.chaveHabilitada);
    EXPECT_FALSE(e.valoresHabilitados);
    EXPECT_EQ(e.foco, CampoRedZ::Ecf);

    EXPECT_FALSE(chave(e, "0007", "02/05/2024"));
    EXPECT_EQ(textos(e), QStringList{S("Dados da Redução já cadastrado !")});
    EXPECT_EQ(e.ecf, QString());
    EXPECT_EQ(e.data, QString());
    EXPECT_FALSE(e.valoresHabilitados);
    EXPECT_EQ(e.foco, CampoRedZ::Ecf);
    EXPECT_EQ(linhas().size(), 1);
}

// Ok checks the key again: a record another workstation saved after the date was left is refused,
// and what was typed stays on the form to correct the key.
TEST_F(DadosRedZTest, OkRefazAChecagemDaChave)
{
    TEstadoDadosRedZ e(*cx, S("01"), kAnoBase);
    e.PExecutaOpcao(shell::ModoTela::Inclusao);
    ASSERT_TRUE(chave(e, "7", "02/05/2024"));
    e.numero = S("5");
    e.valores[0] = D("999");
    auto outra = banco.conectar();
    grava("01", "0007", k02, "111", "0", outra.get());
    EXPECT_FALSE(e.BtOk());
    EXPECT_EQ(textos(e), QStringList{S("Dados da Redução já cadastrado !")});
    EXPECT_EQ(linhas(), QStringList{"01 0007 2024-05-02 0001 111.00 0.00"});
    EXPECT_EQ(e.valores[0], D("999"));
    EXPECT_EQ(e.numero, S("0005"));
    EXPECT_TRUE(e.chaveHabilitada);
    EXPECT_EQ(e.foco, CampoRedZ::Ecf);
    // Another printer: saved with what was typed.
    e.mensagens.clear();
    ASSERT_TRUE(chave(e, "8", "02/05/2024"));
    EXPECT_EQ(e.valores[0], D("999"));
    ASSERT_TRUE(e.BtOk());
    EXPECT_EQ(linhas().last(), S("01 0008 2024-05-02 0005 999.00 0.00"));

    // Ok before Enter on the date runs the check and waits for the amounts.
    e.mensagens.clear();
    e.ecf = S("9");
    e.data = S("02/05/2024");
    EXPECT_FALSE(e.BtOk());
    EXPECT_EQ(e.ecf, S("0009"));
    EXPECT_EQ(e.foco, CampoRedZ::Numero);
    EXPECT_EQ(linhas().size(), 2);
}

TEST_F(DadosRedZTest, ModosSemDadosSaoRecusados)
{
    TEstadoDadosRedZ e(*cx, S("01"), kAnoBase);
    grava("02", "0007", k02, "1"); // another branch's row is not this branch's
    for (const char *modo : {"A", "E", "C", "P"}) {
        SCOPED_TRACE(modo);
        e.mensagens.clear();
        EXPECT_FALSE(e.PExecutaOpcao(shell::FModoDaLetra(QString::fromLatin1(modo))));
        EXPECT_EQ(textos(e), QStringList{S("Não Existe Dados Gerais da Redução Z Cadastrado !")});
        EXPECT_TRUE(e.habilitado(BotaoRedZ::Inc));
        EXPECT_EQ(e.modo, shell::ModoTela::Nenhum);
    }
}

// Branch 01 never reaches branch 02's row of the same printer and date; it does reach the rows
// written before the branch joined the key, and changes them as they are stored.
TEST_F(DadosRedZTest, LinhasPorFilialEAsAntigasDeZeroZero)
{
    grava("02", "0007", k02, "200");
    grava("00", "0008", k02, "800");
    TEstadoDadosRedZ e(*cx, S("01"), kAnoBase);

    // Branch 02's printer and date: not found by 01, and 01 may include its own.
    for (const char *modo : {"A", "E", "C"}) {
        SCOPED_TRACE(modo);
        e.mensagens.clear();
        ASSERT_TRUE(e.PExecutaOpcao(shell::FModoDaLetra(QString::fromLatin1(modo))));
        EXPECT_FALSE(chave(e, "7", "02/05/2024"));
        EXPECT_EQ(textos(e), QStringList{S("Não foi Localizado Dados da Redução neste ECF e Data !")});
        EXPECT_EQ(e.foco, CampoRedZ::Ecf);
        e.PEstadoInicial();
    }
    e.PExecutaOpcao(shell::ModoTela::Inclusao);
    ASSERT_TRUE(chave(e, "7", "02/05/2024"));
    e.valores[0] = D("100");
    ASSERT_TRUE(e.BtOk());

    // The older row: found, refused again on inclusion, altered under "00".
    e.mensagens.clear();
    EXPECT_FALSE(chave(e, "8", "02/05/2024"));
    EXPECT_EQ(textos(e), QStringList{S("Dados da Redução já cadastrado !")});
    e.PEstadoInicial();
    e.PExecutaOpcao(shell::ModoTela::Alteracao);
    ASSERT_TRUE(chave(e, "8", "02/05/2024"));
    EXPECT_EQ(e.valores[0], D("800"));
    EXPECT_EQ(e.numero, S("0001"));
    e.valores[0] = D("850");
    ASSERT_TRUE(e.BtOk());

    // Alteração and Exclusão in branch 01 of its own row leave branch 02's alone.
    e.PEstadoInicial();
    e.PExecutaOpcao(shell::ModoTela::Alteracao);
    ASSERT_TRUE(chave(e, "7", "02/05/2024"));
    EXPECT_EQ(e.valores[0], D("100"));
    e.valores[1] = D("55");
    ASSERT_TRUE(e.BtOk());
    EXPECT_EQ(linhas(),
              (QStringList{"00 0008 2024-05-02 0001 850.00 0.00", "01 0007 2024-05-02  100.00 55.00",
                           "02 0007 2024-05-02 0001 200.00 0.00"}));
    e.PEstadoInicial();
    e.PExecutaOpcao(shell::ModoTela::Exclusao);
    ASSERT_TRUE(chave(e, "7", "02/05/2024"));
    EXPECT_EQ(e.foco, CampoRedZ::Ok);
    EXPECT_FALSE(e.valoresHabilitados);
    e.mensagens.clear();
    // The form asks before Ok deletes.
    EXPECT_TRUE(e.perguntaExclusao());
    ASSERT_TRUE(e.BtOk());
    EXPECT_TRUE(textos(e).isEmpty());
    EXPECT_EQ(linhas(),
              (QStringList{"00 0008 2024-05-02 0001 850.00 0.00", "02 0007 2024-05-02 0001 200.00 0.00"}));

    // The search sees the branch's and the older rows only.
    const auto vistas = posto::FPesquisaDadosRedZ(*cx, S("01"), QString(), k02);
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0].codEmpresa, S("00"));
}

// A consulted row altered keeps its printer and date and changes no other row; its deletion asked
// and answered No deletes nothing.
TEST_F(DadosRedZTest, ConsultaDepoisAlteracaoEExclusaoDaLinhaMostrada)
{
    grava("01", "0007", k02, "100");
    grava("01", "0007", QDate(2024, 5, 3), "300");
    TEstadoDadosRedZ e(*cx, S("01"), kAnoBase);
    ASSERT_TRUE(e.PExecutaOpcao(shell::ModoTela::Consulta));
    EXPECT_TRUE(e.chaveHabilitada);
    ASSERT_TRUE(chave(e, "7", "02/05/2024"));
    EXPECT_TRUE(e.consultada);
    EXPECT_FALSE(e.chaveHabilitada);
    EXPECT_FALSE(e.habilitado(BotaoRedZ::Ok));
    EXPECT_FALSE(e.habilitado(BotaoRedZ::Inc));
    EXPECT_TRUE(e.habilitado(BotaoRedZ::Alt));
    EXPECT_TRUE(e.habilitado(BotaoRedZ::Exc));
    EXPECT_TRUE(e.habilitado(BotaoRedZ::Cancelar));
    EXPECT_EQ(e.foco, CampoRedZ::Cancelar);

    ASSERT_TRUE(e.PExecutaOpcao(shell::ModoTela::Alteracao));
    EXPECT_FALSE(e.consultada);
    EXPECT_EQ(e.status, S("Alteração"));
    EXPECT_FALSE(e.chaveHabilitada);
    EXPECT_FALSE(e.numeroHabilitado);
    EXPECT_TRUE(e.valoresHabilitados);
    EXPECT_EQ(e.foco, CampoRedZ::GrandeTotal);
    e.ecf = S("0009"); // only the row shown is changed, whatever the disabled fields hold
    e.valores[0] = D("150");
    ASSERT_TRUE(e.BtOk());
    EXPECT_EQ(linhas(),
              (QStringList{"01 0007 2024-05-02 0001 150.00 0.00", "01 0007 2024-05-03 0001 300.00 0.00"}));
    EXPECT_EQ(e.foco, CampoRedZ::Ecf);
    EXPECT_TRUE(e.chaveHabilitada);

    e.PEstadoInicial();
    e.PExecutaOpcao(shell::ModoTela::Consulta);
    ASSERT_TRUE(chave(e, "7", "03/05/2024"));
    ASSERT_TRUE(e.PExecutaOpcao(shell::ModoTela::Exclusao));
    EXPECT_EQ(e.foco, CampoRedZ::Ok);
    // The question is the form's (its No is tested there): Ok comes after a Yes.
    EXPECT_TRUE(e.perguntaExclusao());
    EXPECT_EQ(linhas().size(), 2);
    EXPECT_TRUE(e.BtOk());
    EXPECT_EQ(linhas(), QStringList{"01 0007 2024-05-02 0001 150.00 0.00"});
}

// A row another workstation deleted after it was shown: its deletion and its alteration are
// refused with the Part's messages and the form goes back to the key.
TEST_F(DadosRedZTest, LinhaExcluidaPorOutraEstacao)
{
    const struct
    {
        const char *modo, *mensagem;
    } casos[] = {{"E", "Dados Não Excluído, não foi localizado !"},
                 {"A", "Não foi Localizado Dados da Redução neste ECF e Data !"}};
    auto outra = banco.conectar();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modo);
        grava("01", "0007", k02, "100");
        TEstadoDadosRedZ e(*cx, S("01"), kAnoBase);
        ASSERT_TRUE(e.PExecutaOpcao(shell::FModoDaLetra(QString::fromLatin1(c.modo))));
        ASSERT_TRUE(chave(e, "7", "02/05/2024"));
        outra->executar(S("DELETE FROM ECFGERAL"));
        e.mensagens.clear();
        EXPECT_FALSE(e.BtOk());
        EXPECT_EQ(textos(e).last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(e.ecf, QString());
        EXPECT_EQ(e.foco, CampoRedZ::Ecf);
        EXPECT_TRUE(e.chaveHabilitada);
        EXPECT_TRUE(linhas().isEmpty());
    }
}

// A failure inside the save rolls it back and the typed values stay for another try.
TEST_F(DadosRedZTest, ErroNaGravacaoDesfazTudo)
{
    cx->executarDireto(S("CREATE EXCEPTION E_TESTE_REDZ 'recusado pelo banco'"));
    cx->executarDireto(S("CREATE TRIGGER T_TESTE_REDZ FOR ECFGERAL AFTER INSERT AS BEGIN "
                         "IF (NEW.PDV = '0013') THEN EXCEPTION E_TESTE_REDZ; END"));
    cx = banco.conectar();
    TEstadoDadosRedZ e(*cx, S("01"), kAnoBase);
    e.PExecutaOpcao(shell::ModoTela::Inclusao);
    ASSERT_TRUE(chave(e, "13", "02/05/2024"));
    e.valores[0] = D("10");
    EXPECT_FALSE(e.BtOk());
    ASSERT_EQ(textos(e).size(), 1);
    EXPECT_TRUE(textos(e)[0].startsWith(S("Erro ao gravar os Dados da Redução Z:")));
    EXPECT_TRUE(textos(e)[0].contains(S("recusado pelo banco")));
    EXPECT_EQ(e.mensagens[0].tipo, shell::TipoMensagem::Erro);
    EXPECT_EQ(e.mensagens[0].titulo, S("Erro"));
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_EQ(e.valores[0], D("10"));
    EXPECT_EQ(e.modo, shell::ModoTela::Inclusao);
}

TEST_F(DadosRedZTest, PesquisaPorImpressoraEDataEEscolhaDaLinha)
{
    grava("01", "0007", k02, "100");
    grava("01", "0007", QDate(2024, 5, 3), "300");
    grava("01", "0008", k02, "800");
    grava("02", "0007", k02, "200");
    TEstadoDadosRedZ e(*cx, S("01"), kAnoBase);
    ASSERT_TRUE(e.PExecutaOpcao(shell::ModoTela::Pesquisa));
    EXPECT_TRUE(e.pesquisa);
    EXPECT_EQ(e.foco, CampoRedZ::PesqEcf);
    EXPECT_FALSE(e.habilitado(BotaoRedZ::Cons));
    const struct
    {
        const char *ecf, *data;
        int linhas;
    } casos[] = {{"", "", 3}, {"7", "", 2}, {"", "02/05/2024", 2}, {"8", "02/05/2024", 1}, {"9", "", 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.ecf) + "|" + c.data);
        e.mensagens.clear();
        e.pesqEcf = QString::fromUtf8(c.ecf);
        e.PesqEcfExit();
        e.pesqData = QString::fromUtf8(c.data);
        EXPECT_EQ(e.PesqDataExit(), c.linhas > 0);
        EXPECT_EQ(int(e.encontrados.size()), c.linhas);
        EXPECT_EQ(e.foco, c.linhas ? CampoRedZ::Grade : CampoRedZ::PesqEcf);
        if (!c.linhas) {
            EXPECT_EQ(textos(e), QStringList{S("Não foi Localizado Dados da Redução neste ECF e Data !")});
            EXPECT_EQ(e.pesqEcf, QString());
        }
    }
    e.pesqData = S("99/99/2024");
    EXPECT_FALSE(e.PesqDataExit());
    EXPECT_EQ(e.foco, CampoRedZ::PesqData);

    e.pesqEcf = S("7");
    e.pesqData = QString();
    ASSERT_TRUE(e.PesqDataExit());
    e.escolhePesquisa(1);
    EXPECT_FALSE(e.pesquisa);
    EXPECT_EQ(e.modo, shell::ModoTela::Consulta);
    EXPECT_EQ(e.pesqEcf, QString());
    EXPECT_EQ(e.ecf, S("0007"));
    EXPECT_EQ(e.data, S("03/05/2024"));
    EXPECT_EQ(e.valores[0], D("300"));
    EXPECT_EQ(e.foco, CampoRedZ::Cancelar);
    EXPECT_TRUE(e.habilitado(BotaoRedZ::Alt));

    // Cancelar there, then Consulta: a plain consultation with empty key fields.
    EXPECT_FALSE(e.esc());
    ASSERT_TRUE(e.PExecutaOpcao(shell::ModoTela::Consulta));
    EXPECT_EQ(e.ecf, QString());
    EXPECT_EQ(e.data, QString());
    EXPECT_TRUE(e.chaveHabilitada);
    EXPECT_EQ(e.foco, CampoRedZ::Ecf);
    EXPECT_FALSE(e.esc());
    EXPECT_TRUE(e.esc()); // idle: the form closes
}

TEST_F(DadosRedZTest, ListagemComTotais)
{
    grava("01", "0007", k02, "1234567.8", "1500.5");
    grava("01", "0012", k02, "99.99", "0.01");
    grava("00", "0007", QDate(2024, 4, 30), "0", "0");
    grava("02", "0009", k02, "5", "5"); // another branch: not listed
    cx->executar(S("UPDATE ECFGERAL SET CANCELAMENTO = 10, DESCONTOS = 2.5, SANGRIA = 300, SUPRIMENTO = 50, "
                   "ACRESCIMOS = 1000000, ACRESFINAN = 0.75 WHERE PDV = '0012'"));
    shell::PedidoLista p;
    p.esquerda2 = S("POSTO CENTRAL");
    p.esquerda3 = S("CorvanePosto");
    posto::PMontaListaRedZ(p, posto::FPesquisaDadosRedZ(*cx, S("01"), QString(), QDate()));
    const QByteArray texto = testeposto::FListaImpressa(p, QDateTime(QDate(2024, 5, 3), QTime(9, 15)));
    comparaComDados(S("dados_reducao_z.txt"), texto);

    const QStringList l = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    const auto total =
        std::find_if(l.begin(), l.end(), [](const QString &s) { return s.startsWith(S("TOTAIS")); });
    ASSERT_NE(total, l.end());
    EXPECT_EQ(total->mid(29, 16), S("    1.234.667,79"));
    EXPECT_EQ(total->mid(46, 16), S("        1.500,51"));
    EXPECT_EQ(total->mid(131, 14), S("  1.000.000,00"));
    EXPECT_EQ(total->mid(146, 14), S("          0,75"));
    EXPECT_EQ(total->size(), 160);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const QString &s) { return s.startsWith(S("00")); }), 3);
}

// Workstations including the same printer and date at once through the server: one row, every
// other try refused with the message, no other error.
TEST(DadosRedZConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("MesmaChavePorVariosProcessos");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        DadosRedZ d;
        d.codEmpresa = S("01");
        d.pdv = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        d.data = k02;
        d.numUltRed = QStringLiteral("%1").arg(filho, 4, 10, QLatin1Char('0'));
        try {
            posto::PIncluiDadosRedZ(*c, d);
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S("Dados da Redução já cadastrado !"));
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_FALSE(c->emTransacao());
    }
}

TEST(DadosRedZConcorrentes, MesmaChavePorVariosProcessos)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    teste::rodaFilhos(QStringLiteral("DadosRedZConcorrentes.ProcessoFilho"), banco.parametros().banco, 4, 6);
    const db::Resultado r = c->consultar(
        S("SELECT PDV, COUNT(*) AS N FROM ECFGERAL WHERE CODEMPRESA = '01' GROUP BY PDV ORDER BY PDV"));
    ASSERT_EQ(r.quantidade(), 6);
    for (const db::Linha &l : r)
        EXPECT_EQ(l.inteiro(u"N"), 1) << l.texto(u"PDV").toStdString();
}
