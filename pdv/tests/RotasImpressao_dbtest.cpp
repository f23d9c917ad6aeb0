#include "pdv/impressao/RotasImpressao.h"

#include "pdv/EntregasPedido.h"

#include "pdv/tests/support/GravacaoPedidosPdv.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "security/SenhaLiberacao.h"
#include "shell/db/Transacoes.h"
#include "tests/support/Valores.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

using namespace pdv;

namespace {

// The screen's side, answered from queues; every question and box recorded.
class DialogosFalsos : public IDialogosImpressao
{
public:
    QString destino(const QString &relatorio, const QString &titulo) override
    {
        relatorios << relatorio;
        titulos << titulo;
        estadoFalso.OpcaoImpressao = destinos.empty() ? S("C") : destinos.front();
        if (!destinos.empty())
            destinos.pop_front();
        return estadoFalso.OpcaoImpressao;
    }
    impressao::EstadoImpressao &estado() override { return estadoFalso; }
    std::optional<QString> pergunta(const QString &, const QString &texto, const QString &padrao) override
    {
        perguntasFeitas << texto + S("=") + padrao;
        std::optional<QString> r = respostas.empty() ? std::nullopt : respostas.front();
        if (!respostas.empty())
            respostas.pop_front();
        return r;
    }
    std::optional<QString> senha(const QString &titulo, const QString &texto) override
    {
        senhasPedidas << titulo + S(": ") + texto;
        return senhaDigitada;
    }
    std::optional<EscolhaImpressao> escolhe(const QDate &validade, const QDate &) override
    {
        validadesMostradas.push_back(validade);
        return escolha;
    }
    bool liberaSupervisor() override
    {
        ++liberacoes;
        return libera;
    }
    void mensagem(shell::TipoMensagem, const QString &texto) override { mensagens << texto; }

    std::deque<QString> destinos;
    std::deque<std::optional<QString>> respostas;
    std::optional<QString> senhaDigitada;
    std::optional<EscolhaImpressao> escolha;
    bool libera = true;
    QStringList relatorios, titulos, perguntasFeitas, senhasPedidas, mensagens;
    std::vector<QDate> validadesMostradas;
    int liberacoes = 0;
    impressao::EstadoImpressao estadoFalso;
};

// Order 00000123 of client 00000007 (2 x 5.00 of product 000010), with the layouts a new database
// has. The previews are collected, one text per job.
class PedidoImpressoTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        produto("000010");
        pedido("00000123", "N", QString(), QString(), "2026-03-10", S("00000007"));
        item("00000123", "000010", "2", "5");
        anterior = impressao::defineApresentadorPreview(
            [this](impressao::TPrintFast &, const impressao::DadosPreview &d) {
                jobs << d.texto.join(S("|"));
            });
    }
    void TearDown() override
    {
        impressao::defineApresentadorPreview(anterior);
        GravacaoPedidosPdv::TearDown();
    }

    void linhaLayout(const char *tabela, int posicao, const char *nome, const char *tipo, const char *tab,
                     const char *campo, int linha, int coluna, int tamanho, const char *produto,
                     const char *selecionado = "S")
    {
        exec(S("INSERT INTO %1 (POSICAO, NOME, TIPO, TABELA, CAMPO, LINHA, COLUNA, TAMANHO, DADOPRODUTO, "
               "SELECIONADO_IMPRESSO, FIXO) VALUES (:PO, :N, :T, :TB, :C, :L, :CO, :TA, :DP, :S, :F)")
                 .arg(QString::fromLatin1(tabela)),
             {{S("PO"), posicao},
              {S("N"), QString::fromUtf8(nome)},
              {S("T"), QString::fromLatin1(tipo)},
              {S("TB"), QString::fromLatin1(tab)},
              {S("C"), QString::fromLatin1(campo)},
              {S("L"), linha},
              {S("CO"), coluna},
              {S("TA"), tamanho},
              {S("DP"), QString::fromLatin1(produto)},
              {S("S"), QString::fromLatin1(selecionado)},
              {S("F"), QString::fromLatin1(*selecionado == 'S' ? "N" : "S")}});
    }
    // A setting of the branch's PARAMECF row.
    void colunaParamEcf(const char *coluna, const char *valor)
    {
        exec(S("UPDATE OR INSERT INTO PARAMECF (CODEMPRESA, %1) VALUES ('01', :V) MATCHING (CODEMPRESA)")
                 .arg(QString::fromLatin1(coluna)),
             {{S("V"), QString::fromLatin1(valor)}});
    }
    RotasImpressao rotas(ImpressoesPedido impressoes = {})
    {
        RotasImpressao r(*cx, sessao, dialogos, std::move(impressoes));
        r.pastaAuxiliar = pasta.path();
        return r;
    }
    static PedidoNaTela naTela(const char *modo = "I")
    {
        return {S("0000000123"),    S("00000007"), QString::fromLatin1(modo),
                QDate(2026, 3, 10), S("0001"),     S("BETO")};
    }
    int contador(const char *coluna)
    {
        return int(cx->consultar(S("SELECT COALESCE(%1, -1) AS N FROM PEDIDOC WHERE CODPEDIDO = '00000123'")
                                     .arg(QString::fromLatin1(coluna)))
                       .primeira()
                       .inteiro(u"N"));
    }

    DialogosFalsos dialogos;
    QStringList jobs;
    impressao::ApresentadorPreview anterior;
    QTemporaryDir pasta;
};

// Layout TABPDV prints the copy's number and the items, TABPDV2 the items.
class RotasImpressaoTest : public PedidoImpressoTest
{
protected:
    void SetUp() override
    {
        PedidoImpressoTest::SetUp();
        exec("DELETE FROM TABPDV");
        linhaLayout("TABPDV", 1, "Numero da Via", "", "", "", 0, 0, 0, "N");
        linhaLayout("TABPDV", 2, "Produto", "A", "Produto", "CodProd", 1, 0, 0, "S");
        linhaLayout("TABPDV", 3, "Qtd. De Itens", "", "", "", 0, 0, 10, "N", "N");
        linhaLayout("TABPDV2", 1, "Produto", "A", "Produto", "CodProd", 0, 0, 0, "S");
        linhaLayout("TABPDV2", 2, "Qtd. De Itens", "", "", "", 0, 0, 10, "N", "N");
    }
};

} // namespace

TEST(RotasImpressao, CopiasDigitadasEFoco)
{
    const std::pair<const char *, std::optional<int>> copias[] = {{"", 1},
                                                                  {"  ", 1},
                                                                  {"2", 2},
                                                                  {"02", 2},
                                                                  {"2a", std::nullopt},
                                                                  {"-1", std::nullopt},
                                                                  {"1,5", std::nullopt}};
    for (const auto &[texto, esperado] : copias)
        EXPECT_EQ(FCopiasDigitadas(QString::fromLatin1(texto)), esperado) << texto;
    const std::pair<const char *, const char *> focos[] = {
        {"0", "CodPedido"},   {"1", "PedidoCliente"}, {"2", "CodVendedor"}, {"3", "CodTVenda"},
        {"4", "CodCliente2"}, {"", "CodPedido"},      {"7", "CodVendedor"}};
    for (const auto &[foco, controle] : focos)
        EXPECT_EQ(FControleFocoPdv(QString::fromLatin1(foco)), QString::fromLatin1(controle)) << foco;
}

// The matrix document and the second one, each after its own prompt, then the counter.
TEST_F(RotasImpressaoTest, DocumentoESegundoDocumento)
{
    dialogos.destinos = {S("V"), S("V")};
    RotasImpressao r = rotas();
    r.PPreparaImpressao(naTela());
    EXPECT_EQ(dialogos.relatorios, (QStringList{S("TabPDV"), S("TabPDV2")}));
    EXPECT_EQ(jobs, (QStringList{S("1|000010"), S("000010")}));
    EXPECT_EQ(contador("QTDEIMPRESSAO"), 1);
    EXPECT_TRUE(dialogos.mensagens.isEmpty()) << dialogos.mensagens.join(S("|")).toStdString();
}

// A branch without the order's layout rows is asked nothing for it; the second document still
// prints. The listing says where the layout is kept; the print after a save stays silent.
TEST_F(RotasImpressaoTest, SemLayoutDoPedido)
{
    exec("DELETE FROM TABPDV");
    dialogos.destinos = {S("V")};
    RotasImpressao listagem = rotas();
    listagem.avisaSemTabulacao = true;
    listagem.PPreparaImpressao(naTela());
    EXPECT_EQ(dialogos.relatorios, QStringList{S("TabPDV2")});
    EXPECT_EQ(jobs, QStringList{S("000010")});
    EXPECT_EQ(dialogos.mensagens,
              QStringList{S("O pedido não foi impresso: não há tabulação do pedido cadastrada.\rCadastre-a "
                            "em Utilitários -> Tabulação -> Tabulação de PDV.")});

    dialogos.mensagens.clear();
    dialogos.destinos = {S("V")};
    rotas().PEncerraGravacao(naTela(), BotaoGravacao::Gravar);
    EXPECT_TRUE(dialogos.mensagens.isEmpty()) << dialogos.mensagens.join(S("|")).toStdString();
}

// A new database's own layout previews the order at once, with no warning: the branch, the order,
// the client, a line per item and the total (10% off the items' 10,00).
TEST_F(PedidoImpressoTest, TabulacaoDeUmBancoNovo)
{
    exec("UPDATE PRODUTO SET DESCRICAO = 'CAFE TORRADO' WHERE CODPROD = '000010'");
    dialogos.destinos = {S("V")};
    rotas().PPreparaImpressao(naTela());
    EXPECT_EQ(dialogos.relatorios, QStringList{S("TabPDV")});
    EXPECT_TRUE(dialogos.mensagens.isEmpty()) << dialogos.mensagens.join(S("|")).toStdString();
    ASSERT_EQ(jobs.size(), 1);
    QStringList linhas = jobs[0].split(S("|"));
    for (QString &l : linhas)
        l = l.trimmed();
    linhas.removeAll(QString());
    ASSERT_GE(linhas.size(), 5) << jobs[0].toStdString();
    EXPECT_EQ(linhas[0], S("Matriz"));
    EXPECT_TRUE(linhas[1].startsWith(S("Pedido: 00000123"))) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[1].endsWith(S("Data: 10/03/2026"))) << linhas[1].toStdString();
    EXPECT_TRUE(jobs[0].contains(S("000010 CAFE TORRADO"))) << jobs[0].toStdString();
    EXPECT_TRUE(jobs[0].contains(QRegularExpression(S("CAFE TORRADO +2,000 +5,00 +10,00"))))
        << jobs[0].toStdString();
    EXPECT_TRUE(QRegularExpression(S("^Total do pedido: +9,00$")).match(linhas.last()).hasMatch())
        << linhas.last().toStdString();
}

// The print counter rises once when either prompt printed, and not when both were cancelled.
TEST_F(RotasImpressaoTest, ContadorPelasRespostas)
{
    struct Caso
    {
        const char *primeira, *segunda;
        int contador;
    } casos[] = {{"V", "C", 1}, {"C", "V", 2}, {"C", "C", 2}, {"I", "C", 3}};
    RotasImpressao r = rotas();
    for (const Caso &c : casos) {
        dialogos.destinos = {QString::fromLatin1(c.primeira), QString::fromLatin1(c.segunda)};
        r.PImprime(naTela());
        EXPECT_EQ(contador("QTDEIMPRESSAO"), c.contador) << c.primeira << c.segunda;
    }
}

// A branch on pre-sales prints nothing: the listing says why, the save shows the pre-sale number.
TEST_F(RotasImpressaoTest, PreVendaNaoImprime)
{
    colunaParamEcf("USAPREVENDA", "S");
    colunaParamEcf("MOSTRABOTOESIMPORTACAO", "S");
    dialogos.destinos = {S("V"), S("V")};
    RotasImpressao r = rotas();
    r.PPreparaImpressao(naTela("A"));
    r.PEncerraGravacao(naTela(), BotaoGravacao::Gravar);
    EXPECT_EQ(dialogos.mensagens,
              (QStringList{S("Não será possível imprimir o pedido, pois a filial utiliza pré-venda."),
                           S("PV Nº.: 0000000123")}));
    EXPECT_TRUE(dialogos.relatorios.isEmpty());
    EXPECT_TRUE(jobs.isEmpty());
}

// After a save: F10 prints only with ImprimeAposF10Pdv, F11 always, the exchange button never; the
// DAV number is shown first when the branch asks for it.
TEST_F(RotasImpressaoTest, ImpressaoAposGravar)
{
    colunaParamEcf("MOSTRABOTOESIMPORTACAO", "S");
    struct Caso
    {
        BotaoGravacao botao;
        const char *aposF10;
        bool imprime;
        bool numero;
    } casos[] = {{BotaoGravacao::SoGrava, "N", false, true},
                 {BotaoGravacao::SoGrava, "S", true, true},
                 {BotaoGravacao::Gravar, "N", true, true},
                 {BotaoGravacao::Troca, "S", false, false}};
    for (const Caso &c : casos) {
        parametro("PARATLM", "IMPRIMEAPOSF10PDV", c.aposF10);
        dialogos = {};
        dialogos.destinos = {S("V"), S("C")};
        rotas().PEncerraGravacao(naTela(), c.botao);
        EXPECT_EQ(dialogos.relatorios.contains(S("TabPDV")), c.imprime) << int(c.botao) << c.aposF10;
        EXPECT_EQ(dialogos.mensagens, c.numero ? QStringList{S("DAV Nº.: 0000000123")} : QStringList{});
    }
}

namespace {

// The plans' face as the closing's printout reads it.
class EntregasFalsas : public IEntregasPedido
{
public:
    bool usaControleEntrega(db::Conexao &) override { return usa; }
    shell::Recusa excluiEntrega(const db::EscopoTransacao &, const QString &, const QString &,
                                const QString &) override
    {
        return {};
    }
    QString imprimeEntregaFinalPdv(db::Conexao &) override { return modo; }
    bool usa = false;
    QString modo;
};

} // namespace

// After the closing: the order, or with the plans' "1"/"2" the print choice and the plan's tickets
// instead; the DAV-only-fiscal branch prints neither.
TEST_F(RotasImpressaoTest, ImpressaoDoEncerramento)
{
    EntregasFalsas entregas;
    IEntregasPedido *antes = std::exchange(entregasPedido(), &entregas);
    struct Caso
    {
        bool usa;
        const char *modo;
        bool dav;
        bool pedido;
        const char *tickets; // "" none, "T" every one, "E" the deliveries' only
    } casos[] = {{false, "1", false, true, ""},   {true, "0", false, true, ""},
                 {true, " 1", false, false, "T"}, {true, "2", false, false, "E"},
                 {true, "3", false, true, ""},    {true, "2", true, false, ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + (c.usa ? " usa" : "") + (c.dav ? " dav" : ""));
        entregas.usa = c.usa;
        entregas.modo = QString::fromLatin1(c.modo);
        colunaParamEcf("IMPORTAPEDIDO", c.dav ? "S" : "N");
        parametro("PARATLM", "IMPRIMEDAVIMPFISCAL", "S");
        parametro("PARAFAT", "ALTNUMCOP", "S");
        dialogos = {};
        dialogos.destinos = {S("V"), S("C")};
        dialogos.respostas = {S("2")};
        QStringList tickets;
        ImpressoesPedido imp;
        imp.ticketsEntrega = [&tickets](db::Conexao &, const PedidoImpressao &p, bool soEntrega) {
            tickets << p.codEmpresa + p.tipoPedido + p.codPedido + (soEntrega ? S("E") : S("T"));
            return true;
        };
        RotasImpressao r = rotas(imp);
        r.PImprimeEncerramento(naTela());
        EXPECT_EQ(dialogos.relatorios.contains(S("TabPDV")), c.pedido);
        EXPECT_EQ(tickets, *c.tickets ? QStringList{S("015500000123") + S(c.tickets)} : QStringList{});
        // The print choice runs before the tickets as before the order: here the copies asked.
        EXPECT_EQ(dialogos.perguntasFeitas.size(), c.dav ? 0 : 1);
        EXPECT_EQ(dialogos.mensagens,
                  c.dav
                      ? QStringList{S("O sistema está configurado para imprimir o DAV somente em impressora "
                                      "fiscal")}
                      : QStringList{});
    }
    entregasPedido() = antes;
}

TEST_F(RotasImpressaoTest, DavSomenteNaImpressoraFiscal)
{
    colunaParamEcf("IMPORTAPEDIDO", "S");
    parametro("PARATLM", "IMPRIMEDAVIMPFISCAL", "S");
    EXPECT_TRUE(FDavSomenteImpFiscal(*cx, S("01")).somenteFiscal);
    EXPECT_FALSE(FDavSomenteImpFiscal(*cx, S("02")).somenteFiscal);
    rotas().PEncerraGravacao(naTela(), BotaoGravacao::Gravar);
    EXPECT_EQ(dialogos.mensagens,
              QStringList{S("O sistema está configurado para imprimir o DAV somente em impressora fiscal")});
    EXPECT_TRUE(dialogos.relatorios.isEmpty());
}

// Reprinting an invoiced order asks the release password; a wrong or cancelled one prints nothing.
TEST_F(RotasImpressaoTest, SenhaDeReimpressao)
{
    seguranca::PDefineSenhaLiberacao(*cx, S("LIB123"));
    struct Caso
    {
        const char *modo, *faturado, *pedeSenha;
        std::optional<QString> senha;
        bool pergunta, imprime;
        QStringList mensagens;
    } casos[] = {
        {"A", "S", "S", S("ERRADA"), true, false, {S("Senha Inválida.")}},
        {"A", "S", "S", std::nullopt, true, false, {}},
        {"A", "S", "S", S("LIB123"), true, true, {}},
        {"I", "S", "S", std::nullopt, false, true, {}},
        {"A", "N", "S", std::nullopt, false, true, {}},
        {"A", "S", "N", std::nullopt, false, true, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + c.faturado + c.pedeSenha + c.senha.value_or(S("-")).toStdString());
        exec(S("UPDATE PEDIDOC SET FATURADO = :F"), {{S("F"), QString::fromLatin1(c.faturado)}});
        parametro("PARATLM", "PEDESENHAREIMPRESSAOPDV", c.pedeSenha);
        dialogos = {};
        dialogos.senhaDigitada = c.senha;
        dialogos.destinos = {S("V"), S("C")};
        RotasImpressao r = rotas();
        r.PedidoEmTela = true;
        r.PPreparaImpressao(naTela(c.modo));
        EXPECT_EQ(dialogos.senhasPedidas,
                  c.pergunta ? QStringList{S("Senha: Digite a senha para reimpressão do pedido.")}
                             : QStringList{});
        EXPECT_EQ(dialogos.relatorios.contains(S("TabPDV")), c.imprime);
        EXPECT_EQ(dialogos.mensagens, c.mensagens);
        EXPECT_FALSE(r.PedidoEmTela);
    }
}

// ALTNUMCOP: asked again while the answer holds more than digits; empty is one copy.
TEST_F(RotasImpressaoTest, NumeroDeCopias)
{
    parametro("PARAFAT", "ALTNUMCOP", "S");
    struct Caso
    {
        std::deque<std::optional<QString>> respostas;
        int perguntas;
        QString impresso;
    } casos[] = {
        {{S("2a"), S("")}, 2, S("1|000010")},
        {{S("x"), S("1 2"), S("2")}, 3, S("1|000010|2|000010")},
        {{std::nullopt}, 1, S("1|000010")},
    };
    for (const Caso &c : casos) {
        dialogos = {};
        jobs.clear();
        dialogos.respostas = c.respostas;
        dialogos.destinos = {S("V"), S("C")};
        rotas().PPreparaImpressao(naTela());
        EXPECT_EQ(dialogos.perguntasFeitas.size(), c.perguntas);
        EXPECT_EQ(dialogos.perguntasFeitas.value(0), S("Número de cópias=1"));
        EXPECT_EQ(jobs, QStringList{c.impresso});
    }
}

// Both laser reports: the matrix document, the models ticked in the choice (and only those, after a
// save too), one count per laser run whatever the models and copies, the validity date kept.
TEST_F(RotasImpressaoTest, ModelosEscolhidos)
{
    parametro("PARATLM", "CAMINHOIMPLASER", "/rel/orcamento.rav");
    parametro("PARATLM", "CAMINHOIMPLASER2", "/rel/contrato.rav");
    exec("INSERT INTO COMPPEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAVALIDADE) VALUES ('01', '55', "
         "'00000123', '2026-03-20')");
    QStringList laser;
    ImpressoesPedido imp;
    imp.laser = [&laser](const QString &caminho, int copias, const PedidoImpressao &p) {
        laser << caminho + S(" x") + QString::number(copias) + S(" ") + p.codPedido;
        return true;
    };
    struct Caso
    {
        bool aposGravar;
        bool modelo1, modelo2;
        QStringList laser;
        int vezes;
    } casos[] = {
        {true, true, false, {S("/rel/orcamento.rav x2 00000123")}, 1},
        {false, false, true, {S("/rel/contrato.rav x2 00000123")}, 2},
        {false, true, true, {S("/rel/orcamento.rav x2 00000123"), S("/rel/contrato.rav x2 00000123")}, 3},
    };
    for (const Caso &c : casos) {
        dialogos = {};
        laser.clear();
        dialogos.destinos = {S("V"), S("C"), S("C")};
        dialogos.escolha = EscolhaImpressao{2, c.modelo1, c.modelo2, QDate(2026, 3, 25)};
        RotasImpressao r = rotas(imp);
        if (c.aposGravar)
            r.PEncerraGravacao(naTela(), BotaoGravacao::Gravar);
        else
            r.PPreparaImpressao(naTela());
        EXPECT_EQ(laser, c.laser);
        EXPECT_EQ(dialogos.relatorios.value(0), S("TabPDV"));
        EXPECT_EQ(contador("VEZESIMPRESSO"), c.vezes);
    }
    EXPECT_EQ(dialogos.validadesMostradas, std::vector<QDate>{QDate(2026, 3, 25)});
    EXPECT_EQ(linhas("SELECT DATAVALIDADE FROM COMPPEDIDOC"), QStringList{S("25/03/2026")});
}

// The validity date of an order with no complement row yet (saved without the professional field)
// makes the row with the order's client; a write that fails is warned of, leaves nothing and the
// quote still prints.
TEST_F(RotasImpressaoTest, DataDeValidadeSemComplementoEFalha)
{
    parametro("PARATLM", "CAMINHOIMPLASER", "/rel/orcamento.rav");
    parametro("PARATLM", "CAMINHOIMPLASER2", "/rel/contrato.rav");
    int impressos = 0;
    ImpressoesPedido imp;
    imp.laser = [&impressos](const QString &, int, const PedidoImpressao &) {
        ++impressos;
        return true;
    };
    const auto imprime = [&](const char *cliente) {
        dialogos = {};
        dialogos.destinos = {S("V"), S("C")};
        dialogos.escolha = EscolhaImpressao{1, true, false, QDate(2026, 3, 25)};
        PedidoNaTela t = naTela();
        t.codCliente = QString::fromLatin1(cliente);
        rotas(imp).PPreparaImpressao(t);
    };

    imprime("000000077"); // longer than the column: the write fails
    ASSERT_EQ(dialogos.mensagens.size(), 1);
    EXPECT_TRUE(dialogos.mensagens[0].startsWith(
        S("Não foi possível atualizar a data de validade pelo seguinte motivo: \r")))
        << dialogos.mensagens[0].toStdString();
    EXPECT_TRUE(dialogos.mensagens[0].endsWith(S("\rAtualize a base de dados e tente novamente.")));
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM COMPPEDIDOC"), QStringList{S("0")});
    EXPECT_EQ(impressos, 1);

    imprime("00000007");
    EXPECT_TRUE(dialogos.mensagens.isEmpty()) << dialogos.mensagens.join(S("|")).toStdString();
    EXPECT_EQ(linhas("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAVALIDADE FROM COMPPEDIDOC"),
              QStringList{S("01|55|00000123|00000007|25/03/2026")});
    EXPECT_EQ(impressos, 2);
}

// A first laser path of blanks: the listing takes the laser side (no report runs, the second
// document does), the save the matrix side.
TEST_F(RotasImpressaoTest, CaminhoLaserEmBranco)
{
    parametro("PARATLM", "CAMINHOIMPLASER", "   ");
    dialogos.destinos = {S("V"), S("V"), S("V")};
    RotasImpressao r = rotas();
    r.PPreparaImpressao(naTela());
    EXPECT_EQ(dialogos.relatorios, QStringList{S("TabPDV2")});
    EXPECT_EQ(contador("VEZESIMPRESSO"), -1);
    dialogos.relatorios.clear();
    r.PEncerraGravacao(naTela(), BotaoGravacao::Gravar);
    EXPECT_EQ(dialogos.relatorios, (QStringList{S("TabPDV"), S("TabPDV2")}));
}

// The counters run after the sale's commit in a transaction of their own; one left open by other code
// is neither used nor committed.
TEST_F(RotasImpressaoTest, ContadorNaoTerminaOutraTransacao)
{
    RotasImpressao r = rotas();
    cx->iniciarTransacao();
    exec("UPDATE PEDIDOC SET OBSERVACAO1 = 'ABERTA'");
    r.PIncrementaQtdeImpressao(naTela());
    r.PIncrementaContagemImpressao(naTela());
    EXPECT_TRUE(cx->emTransacao());
    cx->desfazerTransacao();
    EXPECT_EQ(linhas("SELECT OBSERVACAO1, QTDEIMPRESSAO, VEZESIMPRESSO FROM PEDIDOC"), QStringList{S("|0|")});
    const QString aviso = S("Atenção: detectado problema no controle de transação.\rFavor, alertar o suporte "
                            "sobre este problema.");
    EXPECT_EQ(dialogos.mensagens, (QStringList{aviso, aviso}));
    r.PIncrementaContagemImpressao(naTela());
    EXPECT_EQ(contador("VEZESIMPRESSO"), 1); // from NULL
    EXPECT_FALSE(cx->emTransacao());
}

// The booklet: only with CarnePadrao and receivables; the graphic one with CarneRave, otherwise the
// built-in text of 22 lines a title.
TEST_F(RotasImpressaoTest, Carne)
{
    parametro("PARAFAT", "CARNEPADRAO", "S");
    int graficos = 0;
    ImpressoesPedido imp;
    imp.carneGrafico = [&graficos](const PedidoImpressao &) { ++graficos; };
    EXPECT_EQ(rotas(imp).ImpCarne(naTela()), CarneEscolhido::Nenhum);
    for (int n = 1; n <= 3; ++n)
        exec(S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_EMISSAO, "
               "DT_VENCIMENTO, VALORDOCTO) VALUES ('01', '00000007', 'PD', :D, '5500000123', '2026-03-10', "
               ":V, "
               "1234.5)"),
             {{S("D"), S("00000123/%1").arg(n)}, {S("V"), QDate(2026, 3 + n, 10)}});
    parametro("PARAPDV", "CARNERAVE", "S");
    EXPECT_EQ(rotas(imp).ImpCarne(naTela()), CarneEscolhido::Grafico);
    EXPECT_EQ(graficos, 1);
    parametro("PARAPDV", "CARNERAVE", "N");
    dialogos.destinos = {S("V")};
    EXPECT_EQ(rotas(imp).ImpCarne(naTela()), CarneEscolhido::Texto);
    EXPECT_EQ(dialogos.titulos, QStringList{S("Impressão de Carnê - Você Deseja?")});
    ASSERT_EQ(jobs.size(), 1);
    const QStringList linhasCarne = jobs[0].split(S("|"));
    ASSERT_GE(linhasCarne.size(), 66);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString parcela = S("%1/3").arg(i + 1);
        EXPECT_EQ(linhasCarne[22 * i + 8], QString(143, u' ') + parcela);
        EXPECT_EQ(linhasCarne[22 * i + 11].mid(5, 18).trimmed(), S("00000123/%1").arg(i + 1));
        EXPECT_EQ(linhasCarne[22 * i + 11].mid(23, 3), parcela);
        EXPECT_EQ(linhasCarne[22 * i + 11].mid(65), S("  1.234,50"));
        EXPECT_EQ(linhasCarne[22 * i + 5].mid(5).trimmed(), S("00000007                 ANA"));
    }
}

// A preview under PARAPDV.NaoVisualizaImpressao needs the supervisor's release: refused, nothing of
// the order prints and nothing is counted.
TEST_F(RotasImpressaoTest, VisualizacaoPedeLiberacao)
{
    parametro("PARAPDV", "NAOVISUALIZAIMPRESSAO", "S");
    struct Caso
    {
        bool libera;
        QStringList jobs;
        int contador;
    } casos[] = {{false, {}, 0}, {true, {S("1|000010")}, 1}};
    for (const Caso &c : casos) {
        dialogos = {};
        jobs.clear();
        dialogos.libera = c.libera;
        dialogos.destinos = {S("V"), S("C")};
        rotas().PImprime(naTela());
        EXPECT_EQ(dialogos.liberacoes, 1);
        EXPECT_EQ(jobs, c.jobs);
        EXPECT_EQ(contador("QTDEIMPRESSAO"), c.contador);
    }
}
