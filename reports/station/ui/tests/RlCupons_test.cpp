// The coupon report forms: their menu items, the hour window's checks, the summary boxes, and a
// run through the engine to its preview.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/TelaImp.h"
#include "reports/common/ui/tests/PreviasRelatorio.h"
#include "reports/station/ui/RlCupons.h"
#include "reports/station/ui/RlCuponsClientes.h"
#include "reports/station/ui/RlGerencial.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/FormDoMenu.h"
#include "tests/support/FormTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class RlCuponsTest : public teste::FormTeste<TFRlBase>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().NomeFilialAtual = S("POSTO CENTRAL");
        shell::globais().CodEmpresaAtual = S("01");
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('01', 'POSTO CENTRAL') "
                 "MATCHING (CODEMPRESA)",
                 "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000001', 'GASOLINA', "
                 "'001', 0)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, FONE) VALUES ('00000010', 'TRANSPORTES ALFA', "
                 "'12 3456 7890')",
                 "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODTURNO, CODCLIENTE, "
                 "VLRCONVENIO) "
                 "VALUES ('01', '0001', '000001', '2012-03-15', '01', '00000010', 12.5)",
                 "INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
                 "VLRDESC, HORAMOV) VALUES ('01', '0001', '000001', 1, '000001', '0000', 3, 1.333, 0, "
                 "'10:00:00')",
                 "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODTURNO) VALUES ('02', '0001', "
                 "'000001', '2012-03-15', '01')",
                 "INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
                 "VLRDESC, HORAMOV) VALUES ('02', '0001', '000001', 1, '000001', '0000', 777, 1, 0, "
                 "'10:00:00')",
             })
            conexao->executar(S(sql));
        teste::gravaImpressoraDoForm(*conexao, S("FRlVendasECFPer"), pasta.filePath(S("impressora.txt")));
        anterior = teste::capturaPrevias([this] { return conexao.get(); }, previas);
    }
    void TearDown() override
    {
        teste::restauraPrevias(anterior);
        teste::FormTeste<TFRlBase>::TearDown();
    }
    void imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        form->activateWindow();
        QTimer::singleShot(0, [botao] { (impressao::TelaImp()->*botao)->click(); });
        // (The services list has no F6: its button is pressed.)
        if (qobject_cast<TFRelListaServicos *>(form.data()))
            form->BtImprimir->click();
        else
            tecla(Qt::Key_F6);
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }
    TFRlVendasECFPer *vendas()
    {
        auto *f = new TFRlVendasECFPer(*conexao);
        abre(f);
        return f;
    }

    teste::BancoTeste banco;
    impressao::ApresentadorPreview anterior;
    std::vector<QStringList> previas;
};

} // namespace

TEST_F(RlCuponsTest, ItensDoMenuAbremOsForms)
{
    instalaFormsRelatoriosCupons();
    teste::JanelaDoMenu menu(banco, pasta.path());
    const struct
    {
        const char *item, *legenda, *nome, *classe, *titulo;
    } casos[] = {
        {"Rel00011", "Vendas ECF Pe&ríodo / Turno", "FRlVendasECFPer", "relatorios::TFRlVendasECFPer",
         "Vendas ECF por Período / Turno"},
        {"LisServ", "&8 - Listagem de Serviços", "FListaSevicos", "relatorios::TFRelListaServicos",
         "Relatório Listagem de Serviços"},
        {"Rel00019", "&2 - Movimento de Clientes por Contrato", "FRlMvContrato", "relatorios::TFRlMvContrato",
         "Fechamento de Cliente por Contrato"},
        // hidden in the menu, opened by its item all the same
        {"RelBrind", "Controle de Brindes", "Controle de Brindes", "relatorios::TFRelControleBrindes",
         "Relatório de Controle de Brindes"},
        {"Rel00022", "&4 - Relatório Gerencial ECF", "FRelGerencial", "relatorios::TFRelGerencial",
         "Relatório Gerencial"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.item);
        const shell::ItemMenu *item = shell::FItemMenu(QLatin1String(c.item));
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->legenda, c.legenda);
        teste::confereFormDoMenu(menu.janela, {c.item, c.nome, c.classe, c.titulo, 1300, 600});
    }
}

TEST_F(RlCuponsTest, JanelaDeHoras)
{
    // Enter on the end time: what each pair of dates and times gives.
    const struct
    {
        const char *dataIni, *dataFim, *horaIni, *horaFim;
        const char *mensagem; // none: accepted
        const char *iniFinal, *fimFinal;
    } casos[] = {
        {"01/03/2012", "03/03/2012", "08:00:00", "12:00:00", nullptr, "08:00:00", "12:00:00"},
        {"01/03/2012", "01/03/2012", "18:00:00", "06:00:00",
         "A hora final não pode ser menor que a hora inicial!", "18:00:00", "::"},
        {"01/03/2012", "02/03/2012", "18:00:00", "06:00:00", nullptr, "18:00:00", "06:00:00"},
        {"01/03/2012", "01/03/2012", "", "", nullptr, "00:00:00", "23:59:59"},
        {"01/03/2012", "01/03/2012", "25:00:00", "06:00:00", "Hora iválida!", "::", "06:00:00"},
        {"01/03/2012", "01/03/2012", "08:00:00", "12:61:00", "Hora iválida!", "08:00:00", "::"},
    };
    TFRlVendasECFPer *f = vendas();
    f->RbHoras->click();
    EXPECT_EQ(f->LbOpcao->text(), S("Horas:"));
    EXPECT_TRUE(f->HoraIni->isVisible());
    EXPECT_FALSE(f->turno->codigo->isVisible());
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.dataIni) + c.dataFim + c.horaIni + c.horaFim);
        f->DataIni->setText(S(c.dataIni));
        f->DataFim->setText(S(c.dataFim));
        f->HoraIni->setText(S(c.horaIni));
        f->HoraFim->setText(S(c.horaFim));
        f->HoraFim->setFocus();
        mensagens.limpa();
        tecla(Qt::Key_Return);
        EXPECT_EQ(mensagens.textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList());
        EXPECT_EQ(f->HoraIni->text(), S(c.iniFinal));
        EXPECT_EQ(f->HoraFim->text(), S(c.fimFinal));
        if (c.mensagem) {
            EXPECT_TRUE(f->HoraIni->hasFocus() || f->HoraFim->hasFocus());
        } else {
            EXPECT_FALSE(f->HoraFim->hasFocus());
        }
    }
    // A shift typed under "Turno" and left hidden under "Horas" filters nothing.
    f->RbTurno->click();
    EXPECT_EQ(f->LbOpcao->text(), S("Turno:"));
    f->turno->codigo->setText(S("01"));
    f->RbHoras->click();
    EXPECT_TRUE(f->filtros().cupons.turno.isEmpty());
    f->RbTurno->click();
    EXPECT_EQ(f->filtros().cupons.turno, S("01"));
    EXPECT_TRUE(f->filtros().cupons.horaIni.isEmpty());
}

TEST_F(RlCuponsTest, CaixasDeResumo)
{
    TFRlVendasECFPer *f = vendas();
    EXPECT_FALSE(f->CkApenasResumo->isEnabled());
    f->CkGrupos->setChecked(true);
    EXPECT_TRUE(f->CkApenasResumo->isEnabled());
    f->CkProdutos->setChecked(true);
    f->CkApenasResumo->setChecked(true);
    f->CkGrupos->setChecked(false);
    EXPECT_TRUE(f->CkApenasResumo->isChecked());
    f->CkProdutos->setChecked(false);
    // Both cleared: disabled and cleared.
    EXPECT_FALSE(f->CkApenasResumo->isEnabled());
    EXPECT_FALSE(f->CkApenasResumo->isChecked());
    // The group code is zero-filled to three as it is left.
    f->grupo->codigo->setFocus();
    chave("1");
    EXPECT_EQ(f->grupo->codigo->text(), S("001"));
    EXPECT_EQ(f->grupo->mostra->currentText(), S("COMBUSTIVEIS"));
}

TEST_F(RlCuponsTest, VendasNaPrevia)
{
    TFRlVendasECFPer *f = vendas();
    f->CkGrupos->setChecked(true);
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const QString texto = previas[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(S("VENDAS DO ECF POR PERIODO / TURNO")));
    EXPECT_TRUE(texto.contains(S("PERIODO..: 01/01/1950 A 31/12/2999")));
    EXPECT_TRUE(texto.contains(S("15/03/2012   0001  000001  000001 GASOLINA")));
    EXPECT_TRUE(texto.contains(S("RESUMO POR GRUPOS DE PRODUTOS")));
    // The login branch's coupons only.
    EXPECT_FALSE(texto.contains(S("777,000")));
    EXPECT_FALSE(f->CkGrupos->isChecked()); // cleared after the run
    EXPECT_TRUE(f->BtImprimir->isEnabled());

    // Nothing in the period: the message, no preview.
    f->DataIni->setText(S("01/01/2020"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(previas.size(), 1u);
    EXPECT_TRUE(mensagens.textos().contains(S("Não há registro de dados para este relatório !")));
}

TEST_F(RlCuponsTest, ClientesNaPrevia)
{
    conexao->executar(S("UPDATE VENDPDV SET QTDEVALEBRINDE = 2, CODCLIENTE = '00000010'"));
    conexao->executar(S("UPDATE PRODUTO SET TIPOPROD = 'S'"));
    const struct
    {
        std::function<TFRlBase *()> cria;
        const char *arquivo, *titulo, *linha;
    } casos[] = {
        {[this] { return new TFRelListaServicos(*conexao); }, "FListaSevicos",
         "RELATORIO LISTAGEM DE SERVIÇOS", "(12)3456-7890"},
        {[this] { return new TFRlMvContrato(*conexao); }, "FRlMvContrato",
         "RELATORIO DE MOVIMENTO DE CLIENTE POR CONTRATO", "15/03/2012  00000010 TRANSPORTES ALFA"},
        {[this] { return new TFRelControleBrindes(*conexao); }, "Controle de Brindes",
         "RELATORIO DE CONTROLE DE BRINDES", "15/03/2012 00000010 TRANSPORTES ALFA"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        teste::gravaImpressoraDoForm(*conexao, S(c.arquivo), pasta.filePath(S("impressora.txt")));
        previas.clear();
        abre(c.cria());
        imprime(&impressao::TTelaImp::BtVisualizar);
        ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
        const QString texto = previas[0].join(QLatin1Char('\n'));
        EXPECT_TRUE(texto.contains(S(c.titulo)));
        EXPECT_TRUE(texto.contains(S(c.linha))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(S("777")));
        delete form.data();
    }
}

TEST_F(RlCuponsTest, BrindesLidosAntesDaPergunta)
{
    // Nothing earned a voucher: the message, and the destination is never asked.
    auto *f = new TFRelControleBrindes(*conexao);
    abre(f);
    bool perguntou = false;
    QTimer::singleShot(0, [&perguntou] {
        if (impressao::TelaImp()->isVisible()) {
            perguntou = true;
            impressao::TelaImp()->BtCancelar->click();
        }
    });
    mensagens.limpa();
    tecla(Qt::Key_F6);
    EXPECT_FALSE(perguntou);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Brindes não localizados!")});
    EXPECT_TRUE(previas.empty());
}

TEST_F(RlCuponsTest, BrindesMantemOsFiltrosEEscFecha)
{
    conexao->executar(S("UPDATE VENDPDV SET QTDEVALEBRINDE = 2, CODCLIENTE = '00000010'"));
    teste::gravaImpressoraDoForm(*conexao, S("Controle de Brindes"), pasta.filePath(S("impressora.txt")));
    auto *f = new TFRelControleBrindes(*conexao);
    abre(f);
    f->DataIni->setText(S("01/03/2012"));
    f->DataFim->setText(S("31/03/2012"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f->DataIni->text(), S("01/03/2012")) << "the filters stay after the run";
    EXPECT_EQ(f->DataFim->text(), S("31/03/2012"));
    // Esc closes at once, with what was typed still there.
    QPointer<TFRlBase> aberto(f);
    f->DataIni->setFocus();
    tecla(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(aberto.isNull() || !aberto->isVisible());
}

TEST_F(RlCuponsTest, ListaDeServicosSemTeclasF)
{
    auto *f = new TFRelListaServicos(*conexao);
    abre(f);
    EXPECT_EQ(f->BtLimpar->text(), S("&Limpar"));
    EXPECT_EQ(f->BtImprimir->text(), S("&Imprimir"));
    f->DataIni->setText(S("01/03/2012"));
    f->DataIni->setFocus();
    bool perguntou = false;
    QTimer::singleShot(0, [&perguntou] {
        if (impressao::TelaImp()->isVisible()) {
            perguntou = true;
            impressao::TelaImp()->BtCancelar->click();
        }
    });
    tecla(Qt::Key_F6);
    tecla(Qt::Key_F2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(perguntou) << "F6 prints nothing here";
    EXPECT_EQ(f->DataIni->text(), S("01/03/2012")) << "F2 clears nothing here";
}

TEST_F(RlCuponsTest, CodigosDosClientes)
{
    // Each form's client variant: the code zero-filled and found, or its own message.
    const struct
    {
        std::function<TFRlBase *()> cria;
        const char *mensagem;
    } casos[] = {
        {[this] { return new TFRelListaServicos(*conexao); }, "Cliente não localizado!!!"},
        {[this] { return new TFRlMvContrato(*conexao); }, "Cliente não cadastrado"},
        {[this] { return new TFRelControleBrindes(*conexao); }, "Cliente não Cadastrado !"},
    };
    for (const auto &c : casos) {
        abre(c.cria());
        SCOPED_TRACE(form->objectName().toStdString());
        auto *codigo = form->findChild<QLineEdit *>(S("CodCliente"));
        auto *nome = form->findChild<QLineEdit *>(S("MostraCliente"));
        ASSERT_NE(codigo, nullptr);
        codigo->setFocus();
        mensagens.limpa();
        chave("10");
        EXPECT_EQ(codigo->text(), S("00000010"));
        EXPECT_EQ(nome->text(), S("TRANSPORTES ALFA"));
        EXPECT_TRUE(mensagens.textos().isEmpty());
        codigo->setFocus();
        codigo->clear();
        chave("55");
        EXPECT_EQ(mensagens.textos(), QStringList{S(c.mensagem)});
        EXPECT_TRUE(codigo->text().isEmpty());
        delete form.data();
    }
}

namespace {

class RlGerencialTest : public teste::FormTeste<TFRelGerencial>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        for (
            const char *sql : {
                "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
                "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'ANA')",
                "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000001', 'GASOLINA', "
                "'001', 0)",
                "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODTURNO, MAQUINA) VALUES ('01', "
                "'0001', '000001', '2012-03-15', '01', '0007')",
                "INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
                "VLRDESC) VALUES ('01', '0001', '000001', 1, '000001', '0000', 3, 1.333, 0)",
                "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODTURNO, MAQUINA) VALUES ('02', "
                "'0001', '000001', '2012-03-15', '01', '0007')",
                "INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
                "VLRDESC) VALUES ('02', '0001', '000001', 1, '000001', '0000', 777, 1, 0)",
            })
            conexao->executar(S(sql));
        abre(new TFRelGerencial(*conexao));
        arquivo = pasta.filePath(S("gerencial.txt"));
        TFRelGerencial::escolheArquivo() = [this](QWidget *) { return arquivo; };
    }
    void TearDown() override
    {
        TFRelGerencial::escolheArquivo() = nullptr;
        teste::FormTeste<TFRelGerencial>::TearDown();
    }
    // Machine and day typed and left with Enter.
    void preenche()
    {
        form->Maquina->setFocus();
        chave("7");
        chave("15032012");
    }
    QByteArray gravado()
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    teste::BancoTeste banco;
    QString arquivo;
};

} // namespace

TEST_F(RlGerencialTest, FrentistasPorNome)
{
    conexao->executar(S("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0002', 'AARAO')"));
    abre(new TFRelGerencial(*conexao));
    ASSERT_EQ(form->MostraVendedor->count(), 2);
    EXPECT_TRUE(form->MostraVendedor->itemText(0).startsWith(S("AARAO"))) << "listed by name, not by code";
    EXPECT_TRUE(form->MostraVendedor->itemText(1).startsWith(S("ANA")));
}

TEST_F(RlGerencialTest, ChecagensDosCampos)
{
    ASSERT_EQ(QApplication::focusWidget(), form->Maquina);
    // Enter on a blank machine, then "7": "0007" and on to the day.
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("O nº da máquina não pode ficar em branco!")});
    EXPECT_EQ(QApplication::focusWidget(), form->Maquina);
    chave("7");
    EXPECT_EQ(form->Maquina->text(), S("0007"));
    EXPECT_EQ(QApplication::focusWidget(), form->DataIni);
    mensagens.limpa();
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("A data inicial não pode ficar em branco")});
    chave("15032012");
    EXPECT_EQ(form->DataIni->text(), S("15/03/2012"));
    // Shift and attendant zero-filled and looked up.
    form->CodTurno->setFocus();
    mensagens.limpa();
    chave("1");
    EXPECT_EQ(form->CodTurno->text(), S("01"));
    EXPECT_EQ(form->MostraTurno->currentIndex(), 0);
    form->CodVendedor->setFocus();
    chave("9");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Vendedor não cadastrado!")});
    EXPECT_TRUE(form->CodVendedor->text().isEmpty());
    // Esc with a machine typed clears; Esc with only a shift typed closes.
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(form->Maquina->text().isEmpty());
    EXPECT_TRUE(form->isVisible());
    form->CodTurno->setText(S("01"));
    tecla(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!form || !form->isVisible());
}

TEST_F(RlGerencialTest, SalvaEmArquivo)
{
    form->RbSalvar->setChecked(true);
    preenche();
    form->BtOk->click();
    // Code page 1252, CR LF, the login branch only.
    QFile golden(QStringLiteral(CORVANE_DADOS_CUPONS "/gerencial_tela.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray esperado = golden.readAll();
    EXPECT_EQ(gravado(), esperado);
    EXPECT_TRUE(form->Maquina->text().isEmpty()); // cleared after the run

    // The file exists: No writes nothing, Yes replaces it.
    QFile(arquivo).open(QIODevice::WriteOnly | QIODevice::Truncate);
    mensagens.resposta = false;
    mensagens.limpa();
    preenche();
    form->BtOk->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("O arquivo ") + arquivo + S(" já existe!\rDeseja substituí-lo?")});
    EXPECT_EQ(gravado(), QByteArray());
    EXPECT_TRUE(form->Maquina->text().isEmpty());
    mensagens.resposta = true;
    preenche();
    form->BtOk->click();
    EXPECT_EQ(gravado(), esperado);
    // No file chosen: nothing.
    TFRelGerencial::escolheArquivo() = [](QWidget *) { return QString(); };
    QFile::remove(arquivo);
    preenche();
    form->BtOk->click();
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(RlGerencialTest, ImprimeNaPagina)
{
    PaginaGravada *pagina = nullptr;
    std::unique_ptr<PaginaGravada> dona;
    TFRelGerencial::fabricaPagina() = [&](const QString &) {
        dona = std::make_unique<PaginaGravada>(shell::sessaoAtual());
        pagina = dona.get();
        struct Repassa : Pagina
        {
            PaginaGravada &p;
            explicit Repassa(PaginaGravada &q) : p(q) {}
            bool inicia(const Cabecalho &c) override { return p.inicia(c); }
            void escreve(const QString &t, int c, bool f) override { p.escreve(t, c, f); }
            void finaliza() override { p.finaliza(); }
        };
        return std::make_unique<Repassa>(*pagina);
    };
    impressao::TelaImp();
    preenche();
    form->CkTotComb->setChecked(true);
    QTimer::singleShot(0, [] { impressao::TelaImp()->BtVisualizar->click(); });
    form->BtOk->click();
    TFRelGerencial::fabricaPagina() = {};
    ASSERT_NE(pagina, nullptr);
    EXPECT_TRUE(pagina->finalizada());
    EXPECT_EQ(pagina->cabecalho().at(0), S("RELATORIO GERENCIAL"));
    EXPECT_EQ(pagina->linhas().mid(0, 2),
              (QStringList{QString(), S("Data Relatorio: 15/03/2012              ")}));
    EXPECT_FALSE(form->CkTotComb->isChecked());

    // Cancelar in the prompt: nothing printed, the fields cleared.
    pagina = nullptr;
    TFRelGerencial::fabricaPagina() = [&](const QString &) {
        ADD_FAILURE() << "printed";
        return std::unique_ptr<Pagina>(std::make_unique<PaginaGravada>());
    };
    preenche();
    QTimer::singleShot(0, [] { impressao::TelaImp()->BtCancelar->click(); });
    form->BtOk->click();
    TFRelGerencial::fabricaPagina() = {};
    EXPECT_TRUE(form->Maquina->text().isEmpty());
}

TEST_F(RlCuponsTest, AbremNoPeriodo)
{
    // The period is the first row: the clerk types the dates first, on opening and after clearing.
    const std::vector<std::function<TFRlBase *()>> casos = {
        [this] { return new TFRlVendasECFPer(*conexao); },
        [this] { return new TFRelListaServicos(*conexao); },
        [this] { return new TFRlMvContrato(*conexao); },
        [this] { return new TFRelControleBrindes(*conexao); },
    };
    for (const auto &cria : casos) {
        abre(cria());
        SCOPED_TRACE(form->objectName().toStdString());
        EXPECT_EQ(QApplication::focusWidget(), form->DataIni);
        chave("01032012");
        EXPECT_NE(QApplication::focusWidget(), form->DataIni);
        if (qobject_cast<TFRelListaServicos *>(form.data()))
            form->BtLimpar->click(); // no F2 there
        else
            tecla(Qt::Key_F2);
        EXPECT_EQ(QApplication::focusWidget(), form->DataIni);
        delete form.data();
    }
}
