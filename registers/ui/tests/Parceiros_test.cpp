#include "registers/ui/FiltroFo.h"
#include "registers/ui/HistoricoCli.h"
#include "registers/ui/InstalaCadastros.h"
#include "registers/ui/Parceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace cadastros;
using shell::Botao;

namespace {

// Each register of the menu with what it shows on an empty table and its first code.
struct CasoParceiro
{
    const char *item, *legenda, *dica, *classe;
    std::function<shell::TFrmCadastroBasico *()> cria;
    std::function<QWidget *()> global;
    const char *tabelaVazia;
    const char *primeiroCodigo; // shown in Inclusão; empty: generated on saving
};

const std::vector<CasoParceiro> &casos()
{
    static const std::vector<CasoParceiro> t{
        {"CdTran", "&Transportadoras", "FCadTrans", "cadastros::TFCadTrans", [] { return new TFCadTrans; },
         nullptr, "Não há nenhuma transportadora cadastrada!", ""},
        {"Cad00020", "C&lassificação de Clientes", "FCdClCli", "cadastros::TFCdClCli",
         [] { return new TFCdClCli; }, nullptr, "Não existe nenhum cliente cadastrado !", "001"},
        {"Cad00016", "&Praça de Trabalho", "FCdPractr", "cadastros::TFCdPracTr",
         [] { return new TFCdPracTr; }, nullptr, "Não existe nenhuma classificação cadastrada!", "0001"},
        {"Cad00026", "&Cidades", "CadCid", "cadastros::TCadCid", [] { return new TCadCid; }, nullptr,
         "Não há nenhuma cidade cadastrada!", ""},
        {"Cad00030", "&Segmento de Mercado", "CdSegm", "cadastros::TCdSegm", [] { return new TCdSegm; },
         nullptr, "Não há nenhum segmento cadastrado!", ""},
        {"Cad00038", "&Tipos de Fornecedores", "CadTipFor", "cadastros::TCadTipFor",
         [] { return new TCadTipFor; }, nullptr, "Não há nenhum tipo de fornecedor cadastrado!", ""},
        {"CtCtb", "Co&ntas Contábeis", "CadCtCt", "cadastros::TCadCtCtb", [] { return new TCadCtCtb; },
         nullptr, "Não há nenhuma conta contábil cadastrada!", ""},
        {"Cad00039", "Contas Cai&xa", "CadPContas", "cadastros::TCadPContas", [] { return new TCadPContas; },
         nullptr, "Não há nenhuma conta caixa cadastrada!", ""},
    };
    return t;
}

class ParceirosFormTest : public teste::FormTeste<shell::TFrmCadastroBasico, teste::BancoDaSuite>
{
protected:
    static void SetUpTestSuite()
    {
        teste::aplicacao();
        banco = new teste::BancoTeste;
    }
    static void TearDownTestSuite()
    {
        delete banco;
        banco = nullptr;
    }
    void SetUp() override
    {
        inicia(*banco);
        for (const char *t : {"MVINTEG", "TRANSPT", "PRACTRA", "CLASCLI", "CADSEGM", "TIPOFOR", "CONTACT",
                              "PCONTAS", "CLIENTE", "CIDADES", "ESTADOS"})
            conexao->executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        conexao->executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP')"));
    }
    void preenche(const char *campo, const char *valor)
    {
        QWidget *e = form->editor(QLatin1String(campo));
        ASSERT_NE(e, nullptr) << campo;
        shell::defineValorBanco(e, QString::fromUtf8(valor));
    }
    QString textoChave() const { return qobject_cast<QLineEdit *>(form->CampoChave())->text(); }
    int conta(const char *sql)
    {
        return int(conexao->consultar(QLatin1String(sql)).primeira().inteiro(u"N"));
    }

    static teste::BancoTeste *banco;
};
teste::BancoTeste *ParceirosFormTest::banco = nullptr;

} // namespace

// Menu item, caption, access name, class and global (where it keeps one) of each form; the menu
// keeps one instance.
TEST_F(ParceirosFormTest, MenuAbreCadaFormUmaVez)
{
    instalaParceiros();
    teste::confereFormsDoMenu(casos());
}

// An empty table: the modes that need a record say so in each register's words; Inclusão shows
// the first code where the code is typed.
TEST_F(ParceirosFormTest, TabelaVaziaEPrimeiroCodigo)
{
    for (const CasoParceiro &k : casos()) {
        SCOPED_TRACE(k.classe);
        abre(k.cria());
        for (Qt::Key f : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F8}) {
            mensagens.limpa();
            tecla(f);
            EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(k.tabelaVazia)});
            EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
        }
        tecla(Qt::Key_F2);
        EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
        if (*k.primeiroCodigo) {
            EXPECT_EQ(textoChave(), QString::fromUtf8(k.primeiroCodigo));
        }
        delete form.data();
    }
}

TEST_F(ParceirosFormTest, TransportadoraGravadaComChecagensEIntegracao)
{
    conexao->executar(
        QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'ITU', 'SP')"));
    conexao->executar(QStringLiteral("UPDATE PARACAD SET BLOQCGCINVTRN = 'S', BLOQIEINVTRN = 'N'"));
    shell::globais().UsarIntegracao = true;
    abre(new TFCadTrans);
    tecla(Qt::Key_F2);
    for (const auto &[campo, valor] :
         std::initializer_list<std::pair<const char *, const char *>>{{"NOME", "RAPIDO"},
                                                                      {"ENDERECO", "RUA A"},
                                                                      {"ESTADO", "SP"},
                                                                      {"CODCIDADE", "00001"},
                                                                      {"PESSOA_FJ", "J"},
                                                                      {"CGCCPF", "11.222.333/0001-82"},
                                                                      {"INSCEST", "ISENTO"}})
        preenche(campo, valor);
    // Typed names go to capitals, the e-mail stays as typed.
    form->editor(QStringLiteral("CONTATO"))->setFocus();
    QTest::keyClicks(form->editor(QStringLiteral("CONTATO")), QStringLiteral("joao"));
    QTest::keyClicks(form->editor(QStringLiteral("EMAIL")), QStringLiteral("a@b.com"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(form->editor(QStringLiteral("CONTATO")))->text(),
              QStringLiteral("JOAO"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(form->editor(QStringLiteral("EMAIL")))->text(),
              QStringLiteral("a@b.com"));
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("CGC Inválido!")});
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM TRANSPT"), 0);
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);

    mensagens.limpa();
    preenche("CGCCPF", "11.222.333/0001-81");
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList());
    const auto r = conexao->consultar(QStringLiteral("SELECT CODTRANSPT, CGCCPF FROM TRANSPT"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"CODTRANSPT").trimmed(), QStringLiteral("0001"));
    EXPECT_EQ(r.primeira().texto(u"CGCCPF").trimmed(), QStringLiteral("11222333000181"));
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MVINTEG WHERE TABELA = 'TRANSPT' AND ACAO = 'I'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MOVLOG"), 0);
    EXPECT_FALSE(conexao->emTransacao());
}

TEST_F(ParceirosFormTest, CidadeEmUsoNaoSeExclui)
{
    conexao->executar(
        QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'ITU', 'SP')"));
    conexao->executar(QStringLiteral(
        "INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) VALUES ('0001', 'NORTE', '00001')"));
    abre(new TCadCid);
    tecla(Qt::Key_F4);
    chave("1");
    EXPECT_TRUE(mensagens.textos().contains(
        QStringLiteral("Cidade usada por praças de trabalho: não pode ser excluída!")))
        << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CIDADES"), 1);
    EXPECT_FALSE(conexao->emTransacao());
}

TEST_F(ParceirosFormTest, PracaComDuasCidadesExcluidaInteira)
{
    conexao->executar(
        QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'ITU', 'SP')"));
    conexao->executar(
        QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'SALTO', 'SP')"));
    abre(new TFCdPracTr);
    tecla(Qt::Key_F2);
    ASSERT_EQ(textoChave(), QStringLiteral("0001"));
    tecla(Qt::Key_Return);
    preenche("DESCRICAO", "NORTE");
    preenche("CODCIDADE", "00001");
    form->botao(Botao::Ok)->click();
    ASSERT_EQ(mensagens.textos(), QStringList());
    // The same code again adds a city to the work area, with the area's description.
    EXPECT_EQ(textoChave(), QStringLiteral("0002"));
    qobject_cast<QLineEdit *>(form->CampoChave())->setText(QStringLiteral("0001"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(db::paraTexto(shell::valorBanco(form->editor(QStringLiteral("DESCRICAO")))),
              QStringLiteral("NORTE"));
    preenche("DESCRICAO", "OUTRA");
    preenche("CODCIDADE", "00002");
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PRACTRA WHERE CODPRACA = '0001' AND DESCRICAO = 'NORTE'"), 2);
    // The same city twice is refused and nothing is written.
    qobject_cast<QLineEdit *>(form->CampoChave())->setText(QStringLiteral("0001"));
    tecla(Qt::Key_Return);
    preenche("CODCIDADE", "00002");
    form->botao(Botao::Ok)->click();
    EXPECT_TRUE(mensagens.textos().contains(QStringLiteral("Cidade Já cadastrada para esta praça.")));
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PRACTRA"), 2);
    tecla(Qt::Key_Escape);

    mensagens.limpa();
    tecla(Qt::Key_F4);
    chave("1");
    EXPECT_EQ(mensagens.textos(),
              QStringList{
                  QStringLiteral("Você deseja excluir esta praça com todas as cidades relacionadas a ela?")});
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM PRACTRA"), 0);
    EXPECT_FALSE(conexao->emTransacao());
}

// Lista waits for a work-area code: a typed one lists that area alone, an empty one lists them all,
// an unknown one is refused; each listing leaves the form in Listagem for the next code.
TEST_F(ParceirosFormTest, ListaDaPracaPeloCodigoDigitado)
{
    conexao->executar(
        QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'ITU', 'SP')"));
    conexao->executar(
        QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'SALTO', 'SP')"));
    for (const char *linha :
         {"'0001', 'NORTE', '00001'", "'0001', 'NORTE', '00002'", "'0002', 'SUL', '00001'"})
        conexao->executar(QStringLiteral("INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) VALUES (%1)")
                              .arg(QLatin1String(linha)));
    std::vector<QStringList> impressos; // the work-area codes of each listing
    struct Restaura
    {
        ~Restaura() { shell::impressoraListaCadastro() = {}; }
    } restaura;
    shell::impressoraListaCadastro() = [&](const shell::PedidoLista &p) {
        QStringList codigos;
        for (const shell::LinhaLista &l : p.linhas)
            for (const auto &[coluna, texto] : l.textos)
                if (coluna == 1)
                    codigos << texto;
        impressos.push_back(codigos);
        return true;
    };
    abre(new TFCdPracTr);
    tecla(Qt::Key_F6);
    EXPECT_TRUE(impressos.empty());
    EXPECT_EQ(status(), QStringLiteral("Listagem"));
    EXPECT_EQ(QApplication::focusWidget(), form->CampoChave());

    const struct
    {
        const char *digitado;
        QStringList listado; // empty: nothing printed, refused
        const char *mensagem;
    } casos[] = {
        {"1", {QStringLiteral("0001"), QStringLiteral("0001")}, nullptr},
        {"", {QStringLiteral("0001"), QStringLiteral("0001"), QStringLiteral("0002")}, nullptr},
        {"0002", {QStringLiteral("0002")}, nullptr},
        {"9", {}, "Código não cadastrado!"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.digitado);
        impressos.clear();
        mensagens.limpa();
        chave(k.digitado);
        if (k.listado.isEmpty()) {
            EXPECT_TRUE(impressos.empty());
            EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(k.mensagem)});
        } else {
            ASSERT_EQ(impressos.size(), 1u);
            EXPECT_EQ(impressos.front(), k.listado);
            EXPECT_EQ(mensagens.textos(), QStringList());
        }
        EXPECT_EQ(form->Modo(), shell::ModoTela::Lista);
        EXPECT_EQ(status(), QStringLiteral("Listagem"));
        EXPECT_EQ(textoChave(), QString());
    }
    tecla(Qt::Key_Escape);
    EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
}

TEST_F(ParceirosFormTest, PesquisaDeClienteEscolheOuSaiVazia)
{
    conexao->executar(
        QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA D''AVILA')"));
    conexao->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BRUNO')"));
    struct Caso
    {
        const char *nome;
        const char *digitado;
        std::function<void(TFPesquisaParceiro &)> acao;
        const char *codigo, *nomeCliente;
    };
    const Caso casos[] = {
        {"Enter", "bru", [](TFPesquisaParceiro &d) { QTest::keyClick(d.EPesquisa, Qt::Key_Return); },
         "00000002", "BRUNO"},
        {"double click", "",
         [](TFPesquisaParceiro &d) {
             d.Grid->setCurrentCell(1, 0);
             Q_EMIT d.Grid->cellDoubleClicked(1, 0);
         },
         "00000002", "BRUNO"},
        {"quote typed", "ana d'", [](TFPesquisaParceiro &d) { QTest::keyClick(d.Grid, Qt::Key_Return); },
         "00000001", "ANA D'AVILA"},
        {"Esc", "ana", [](TFPesquisaParceiro &d) { QTest::keyClick(&d, Qt::Key_Escape); }, "", ""},
        {"arrows while typing", "",
         [](TFPesquisaParceiro &d) {
             d.Grid->selectRow(0);
             QTest::keyClick(d.EPesquisa, Qt::Key_Down);
             QTest::keyClick(d.EPesquisa, Qt::Key_Down); // stays on the last row
             QTest::keyClick(d.EPesquisa, Qt::Key_Return);
         },
         "00000002", "BRUNO"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        QPointer<TFPesqCliente> pesquisa = new TFPesqCliente(nullptr, conexao.get());
        EXPECT_FALSE(pesquisa->escolhido()); // nothing chosen on creation
        EXPECT_EQ(pesquisa->windowTitle(), QStringLiteral("Pesquisa Cliente"));
        pesquisa->show();
        QTest::keyClicks(pesquisa->EPesquisa, QString::fromUtf8(k.digitado));
        k.acao(*pesquisa);
        const std::optional<ItemPesquisa> escolhido = pesquisa->escolhido();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(pesquisa.isNull()); // freed on closing
        EXPECT_EQ(escolhido ? escolhido->codigo : QString(), QString::fromUtf8(k.codigo));
        EXPECT_EQ(escolhido ? escolhido->nome : QString(), QString::fromUtf8(k.nomeCliente));
        EXPECT_EQ(escolhido.has_value(), *k.codigo != 0);
    }
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CLIENTE"), 2);
}

TEST_F(ParceirosFormTest, FiltroDeRotaDoVendedor)
{
    conexao->executar(QStringLiteral(
        "RECREATE TABLE ROTAS (CODROTA VARCHAR(5) NOT NULL PRIMARY KEY, NOMEROTA VARCHAR(40))"));
    conexao->executar(QStringLiteral("INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00007', 'CENTRO')"));
    QPointer<TFFiltraVendedor> filtro = new TFFiltraVendedor(nullptr, conexao.get());
    EXPECT_EQ(filtro->rota(), QString());
    EXPECT_EQ(filtro->MostraRota->count(), 2);
    filtro->show();
    filtro->CodRota->setText(QStringLiteral("8"));
    filtro->BtOk->click();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Rota não cadastrada !")});
    EXPECT_EQ(filtro->CodRota->text(), QString());
    EXPECT_EQ(filtro->rota(), QString());
    filtro->CodRota->setText(QStringLiteral("7"));
    EXPECT_EQ(filtro->MostraRota->currentText(), QString()); // "7" is not yet a route code
    filtro->BtOk->click();
    EXPECT_EQ(filtro->rota(), QStringLiteral("00007"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(filtro.isNull());

    filtro = new TFFiltraVendedor(nullptr, conexao.get());
    filtro->BtCancelar->click();
    EXPECT_EQ(filtro->rota(), std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    conexao->executar(QStringLiteral("DROP TABLE ROTAS"));
}

TEST_F(ParceirosFormTest, QuadroDoFornecedorRecusaCodigoSemCadastro)
{
    TFreFornecedor quadro;
    QPushButton ok;
    int ultimaTecla = 13;
    quadro.PConfigura(conexao.get(), &ok, &ultimaTecla);
    quadro.edCodFornec->setText(QStringLiteral("12"));
    EXPECT_FALSE(quadro.FValidaFornecedor());
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código do Fornecedor Não Cadastrado!")});
    EXPECT_EQ(quadro.edCodFornec->text(), QStringLiteral("000012"));
    quadro.edCodFornec->clear();
    EXPECT_TRUE(quadro.FValidaFornecedor());
}

TEST_F(ParceirosFormTest, HistoricoDoClienteLimpo)
{
    conexao->executar(QStringLiteral("DELETE FROM DOCUREC"));
    conexao->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')"));
    conexao->executar(
        QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                       "DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, SITUACAO) VALUES ('01', '00000001', "
                       "'DP', 'A1', '10', '2020-01-05', '2020-02-05', 80, '1')"));
    TFHistoricoCli h(nullptr, conexao.get());
    h.show();
    h.CodCliente = QStringLiteral("00000001");
    h.PPreparaFrame();
    h.PCarregaCabecalho();
    h.PCalculaResumo();
    h.atrasos->click();
    EXPECT_EQ(h.NomeCliente->text(), QStringLiteral("ANA"));
    EXPECT_EQ(h.ValorPriCompra->text(), QStringLiteral("80.00"));
    EXPECT_EQ(h.LabelTotalGeral->text(), QStringLiteral("80.00"));
    EXPECT_EQ(h.GridVencCli->rowCount(), 1);
    EXPECT_TRUE(h.GridVencCli->isVisible());

    h.PLimpaFrame();
    for (QLineEdit *e : {h.Dt_PriCompra, h.PedidoPriCompra, h.ValorPriCompra, h.TotalGeralCompras,
                         h.TotalDePedidos, h.MediaDeAtrasos, h.MaiorAtraso, h.DocMaiorAtraso, h.Protestado})
        EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
    EXPECT_FALSE(h.GridVencCli->isVisible());
    EXPECT_FALSE(h.GridMovCliente->isVisible());
    for (QLabel *l : {h.LabelTotalGeral, h.LbTotVendido, h.LbTotVendidoFat})
        EXPECT_EQ(l->text(), QStringLiteral("0.00"));
}

TEST_F(ParceirosFormTest, FiltroDaListagemDeFornecedores)
{
    conexao->executar(QStringLiteral("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('002', 'POSTO')"));
    conexao->executar(
        QStringLiteral("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('001', 'DISTRIBUIDORA')"));
    conexao->executar(
        QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('0101001', 'COMPRAS', 'D')"));
    QPointer<TFFiltroFo> filtro = new TFFiltroFo(nullptr, conexao.get());
    EXPECT_EQ(filtro->windowTitle(), QStringLiteral("Seleção para Listagem"));
    // Ordered by description, with an empty first entry for any.
    ASSERT_EQ(filtro->CbTipo->count(), 3);
    EXPECT_EQ(filtro->CbTipo->itemText(1), QStringLiteral("DISTRIBUIDORA"));
    EXPECT_EQ(filtro->codTipo(), QString());
    filtro->CbTipo->setCurrentIndex(2);
    filtro->CbContaCx->setCurrentIndex(1);
    EXPECT_EQ(filtro->codTipo(), QStringLiteral("002"));
    EXPECT_EQ(filtro->contaCaixa(), QStringLiteral("0101001"));
    EXPECT_EQ(filtro->PMostra(1), 0); // selection: modeless
    EXPECT_TRUE(filtro->isVisible());
    EXPECT_FALSE(filtro->isModal());
    delete filtro.data();
    EXPECT_TRUE(filtro.isNull());
}
