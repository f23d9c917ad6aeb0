// The management report forms: their menu items and captions, and each run through the engine to
// its preview with the filters it keeps.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/TelaImp.h"
#include "reports/station/ui/RlGerencia.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class RlGerenciaTest : public teste::FormTeste<TFRlBase>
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
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'TRANSPORTES ALFA')",
                 "INSERT INTO MVCARTAFRETE (CODEMPRESA, NUMDOCUMENTO, CODCLIENTE, DTMOVIMENTO, "
                 "VLRCARTAFRETE, "
                 "VLRUTILIZADO, TRANSPORTADORA) VALUES ('01', '1001', '00000001', '2012-03-15', 100, 60, "
                 "'RAPIDO NORTE')",
             })
            conexao->executar(S(sql));
        for (const char *form : {"FRlMvCartaFrete"})
            conexao->executar(
                S("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, PORTA, IMPRESSORA, TAMANHOFORM) "
                  "VALUES (:S, :F, '*DEFAULT*', :P, 'pfEpson9pinos', 66)"),
                {{S("S"), shell::globais().CodSistema},
                 {S("F"), S(form)},
                 {S("P"), pasta.filePath(S("impressora.txt"))}});
        impressao::TelaImp();
        impressao::conexaoImpressao() = [this] { return conexao.get(); };
        anterior = impressao::defineApresentadorPreview(
            [this](impressao::TPrintFast &, const impressao::DadosPreview &d) {
                previas.push_back(d.texto);
            });
    }
    void TearDown() override
    {
        impressao::defineApresentadorPreview(anterior);
        impressao::conexaoImpressao() = nullptr;
        teste::FormTeste<TFRlBase>::TearDown();
    }
    void imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        form->activateWindow();
        QTimer::singleShot(0, [botao] { (impressao::TelaImp()->*botao)->click(); });
        form->BtImprimir->click();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }

    teste::BancoTeste banco;
    impressao::ApresentadorPreview anterior;
    std::vector<QStringList> previas;
};

} // namespace

TEST_F(RlGerenciaTest, ItensDoMenuAbremOsForms)
{
    instalaFormsRelatoriosGerencia();
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    shell::TMenuPrin janela(ambiente);
    janela.dados().CnCorvane().conectar(banco.parametros());
    const struct
    {
        const char *item, *nome, *classe, *titulo;
    } casos[] = {
        {"RelCFret", "RelCFret", "relatorios::TFRlMvCartaFrete", "Relatório de Carta Frete"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.item);
        janela.executaItem(QLatin1String(c.item));
        QWidget *aberto = janela.formAberto(QLatin1String(c.nome));
        ASSERT_NE(aberto, nullptr);
        EXPECT_EQ(QByteArray(aberto->metaObject()->className()), QByteArray(c.classe));
        EXPECT_EQ(aberto->windowTitle(), S(c.titulo));
        EXPECT_LE(aberto->sizeHint().width(), 1300);
        EXPECT_LE(aberto->sizeHint().height(), 600);
        janela.executaItem(QLatin1String(c.item));
        EXPECT_EQ(janela.formAberto(QLatin1String(c.nome)), aberto);
        aberto->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RlGerenciaTest, CartaFreteNaPreviaGuardaOsFiltros)
{
    auto *f = new TFRlMvCartaFrete(*conexao);
    abre(f);
    ASSERT_EQ(QApplication::focusWidget(), f->DataIni);
    // "1" left with Enter is the client 00000001 with its name.
    f->cliente->codigo->setFocus();
    chave("1");
    EXPECT_EQ(f->cliente->codigo->text(), S("00000001"));
    EXPECT_EQ(f->cliente->mostra->text(), S("TRANSPORTES ALFA"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const QString texto = previas[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(S("RELATORIO DE CARTA FRETE")));
    EXPECT_TRUE(texto.contains(S("PERIODO DE: 01/01/1900 A 31/12/2050")));
    EXPECT_TRUE(texto.contains(S("TRANSPORTES ALFA                    1001")));
    EXPECT_TRUE(texto.contains(S("TOTAL GERAL R$:       60,00")));
    // No box after the run; the filters stay with the defaulted dates.
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f->DataIni->text(), S("01/01/1900"));
    EXPECT_EQ(f->DataFim->text(), S("31/12/2050"));
    EXPECT_EQ(f->cliente->codigo->text(), S("00000001"));
    EXPECT_TRUE(f->BtImprimir->isEnabled());

    // Cancelled at the prompt: nothing runs.
    imprime(&impressao::TTelaImp::BtCancelar);
    EXPECT_EQ(previas.size(), 1u);
    // Esc closes at once (the A style).
    tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}
