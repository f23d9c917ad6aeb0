#include "registers/FinanceiroPrazos.h"
#include "registers/ui/CadCdPra.h"
#include "registers/ui/InstalaCadastros.h"
#include "registers/ui/tests/FormTeste.h"
#include "shell/inicio/InicioSistema.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace cadastros;
using shell::Botao;

namespace {

class CadCdPraTest : public teste::FormTeste<TCadCdPra>
{
protected:
    void SetUp() override
    {
        inicia(banco, "Brisolt.ini");
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
    }
    void abre() { FormTeste::abre(new TCadCdPra); }
    // Types into a field and leaves it with Enter, as the checks expect.
    void preenche(const char *nome, const QString &texto)
    {
        QLineEdit *e = form->campo(QLatin1String(nome));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
    }
    void codigo(const QString &texto)
    {
        preenche("CodPrazo", texto);
        tecla(Qt::Key_Return);
    }
    void ok()
    {
        form->botao(Botao::Ok)->click();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(CadCdPraTest, AbreComAVistaEEscondeCamposDeOutroSistema)
{
    conexao->executarDireto(QStringLiteral("DELETE FROM CONDPAG"));
    abre();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Cadastro de Prazos de Pagamento"));
    EXPECT_EQ(form->objectName(), QStringLiteral("CadCdPra"));
    const auto avista = TCadastroPrazos(*conexao).localiza(QStringLiteral("000"));
    ASSERT_TRUE(avista);
    EXPECT_EQ(avista->descricao, QStringLiteral("À VISTA"));
    EXPECT_FALSE(form->campo(QStringLiteral("PercPerda"))->isVisible());
    EXPECT_FALSE(form->campo(QStringLiteral("Descricao"))->isEnabled());
}

TEST_F(CadCdPraTest, InclusaoRecusaPercentuaisEGravaComProximoCodigo)
{
    abre();
    tecla(Qt::Key_F2);
    EXPECT_EQ(status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(), QStringLiteral("001"));
    codigo(QStringLiteral("1"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(form->campo(QStringLiteral("Descricao"))->isEnabled());
    preenche("Descricao", QStringLiteral("30/60"));
    preenche("Prazo1", QStringLiteral("30"));
    preenche("Prazo2", QStringLiteral("60"));
    preenche("Percent1", QStringLiteral("30"));
    preenche("Percent2", QStringLiteral("30"));
    ok();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Percentuais não totalizam 100%!")});
    EXPECT_FALSE(TCadastroPrazos(*conexao).localiza(QStringLiteral("001")));

    mensagens.limpa();
    preenche("Percent1", QStringLiteral("40"));
    preenche("Percent2", QStringLiteral("60"));
    ok();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const auto gravado = TCadastroPrazos(*conexao).localiza(QStringLiteral("001"));
    ASSERT_TRUE(gravado);
    EXPECT_EQ(gravado->descricao, QStringLiteral("30/60"));
    EXPECT_EQ(gravado->prazo[1], 60);
    EXPECT_EQ(gravado->percent[1], Decimal(60));
    // Still including, with the next code proposed.
    EXPECT_EQ(status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(), QStringLiteral("002"));

    mensagens.limpa();
    codigo(QStringLiteral("0"));
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código já cadastrado!")});
    mensagens.limpa();
    codigo(QStringLiteral("x"));
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Este campo deve ser numérico!")});
}

TEST_F(CadCdPraTest, AlteracaoEExclusao)
{
    TCadastroPrazos prazos(*conexao);
    TDadosPrazo d;
    d.codPrazo = QStringLiteral("005");
    d.descricao = QStringLiteral("TRINTA");
    d.prazo = {30};
    d.tipoIntegracao = 1;
    prazos.grava(d, true, false);
    abre();

    tecla(Qt::Key_F3);
    codigo(QStringLiteral("5"));
    ASSERT_TRUE(form->campo(QStringLiteral("Descricao"))->isEnabled());
    EXPECT_EQ(form->campo(QStringLiteral("Prazo1"))->text(), QStringLiteral("30"));
    EXPECT_TRUE(form->campo(QStringLiteral("Prazo1"))->isEnabled());
    preenche("Descricao", QStringLiteral("TRINTA DIAS"));
    ok();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prazos.localiza(QStringLiteral("005"))->descricao, QStringLiteral("TRINTA DIAS"));

    form->botao(Botao::Cancelar)->click();
    tecla(Qt::Key_F4);
    codigo(QStringLiteral("0"));
    EXPECT_TRUE(prazos.localiza(QStringLiteral("000")));
    EXPECT_TRUE(mensagens.textos().contains(QStringLiteral("O Cadastro \"À VISTA\" não pode ser excluído !")))
        << mensagens.textos().join(QLatin1Char('|')).toStdString();

    mensagens.limpa();
    codigo(QStringLiteral("5"));
    EXPECT_FALSE(prazos.localiza(QStringLiteral("005")));
}

TEST_F(CadCdPraTest, PrazoComMovimentoNaoMudaPrazosNemSai)
{
    TCadastroPrazos prazos(*conexao);
    TDadosPrazo d;
    d.codPrazo = QStringLiteral("007");
    d.descricao = QStringLiteral("SETE");
    d.prazo = {7};
    prazos.grava(d, true, false);
    conexao->executarDireto(
        QStringLiteral("CREATE TABLE PEDIDOC (CODPEDIDO VARCHAR(8), CODPRAZO VARCHAR(3))"));
    conexao->executarDireto(QStringLiteral("INSERT INTO PEDIDOC VALUES ('00000001', '007')"));
    abre();

    tecla(Qt::Key_F3);
    codigo(QStringLiteral("7"));
    ASSERT_TRUE(form->campo(QStringLiteral("Descricao"))->isEnabled());
    EXPECT_FALSE(form->campo(QStringLiteral("Prazo1"))->isEnabled());
    EXPECT_FALSE(form->campo(QStringLiteral("NumDiaVencer"))->isEnabled());
    EXPECT_EQ(form->campo(QStringLiteral("Prazo1"))->text(), QStringLiteral("7"));

    form->botao(Botao::Cancelar)->click();
    tecla(Qt::Key_F4);
    codigo(QStringLiteral("7"));
    EXPECT_TRUE(mensagens.textos().contains(textoPrazoComMovimento()))
        << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prazos.localiza(QStringLiteral("007")));
}

TEST_F(CadCdPraTest, ItemDoMenuAbreOCadastro)
{
    instalaFinanceiro();
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    shell::TMenuPrin janela(ambiente);
    janela.executaItem(QStringLiteral("Cad00032"));
    QWidget *aberto = janela.formAberto(QStringLiteral("CadCdPra"));
    ASSERT_NE(aberto, nullptr);
    EXPECT_EQ(aberto, CadCdPra.data());
    EXPECT_STREQ(aberto->metaObject()->className(), "cadastros::TCadCdPra");
}

TEST_F(CadCdPraTest, PesquisaPorDescricaoEListagem)
{
    TCadastroPrazos prazos(*conexao);
    TDadosPrazo d;
    d.codPrazo = QStringLiteral("005");
    d.descricao = QStringLiteral("AAA TRINTA");
    d.prazo = {30};
    d.percent = {Decimal(100)};
    prazos.grava(d, true, false);
    abre();

    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->GridPesq()->isVisible());
    EXPECT_EQ(form->GridPesq()->item(0, 1)->text(), QStringLiteral("005")); // by description
    form->GridPesq()->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_FALSE(form->GridPesq()->isVisible());
    EXPECT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(), QStringLiteral("005"));
    EXPECT_EQ(form->campo(QStringLiteral("Percent1"))->text(), QStringLiteral("100,00"));
    form->botao(Botao::Proximo)->click();
    EXPECT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(),
              QStringLiteral("000")); // after the last, the first

    form->botao(Botao::Cancelar)->click();
    std::optional<shell::PedidoLista> impresso;
    shell::impressoraListaCadastro() = [&](const shell::PedidoLista &p) {
        impresso = p;
        return true;
    };
    tecla(Qt::Key_F6);
    shell::impressoraListaCadastro() = {};
    ASSERT_TRUE(impresso);
    EXPECT_EQ(impresso->titulo1, QStringLiteral("Relatorio Prazo de Pagamento"));
    EXPECT_EQ(impresso->largura, 160);
    ASSERT_EQ(impresso->linhas.size(), 3u); // column header, "000", "005"
    EXPECT_EQ(impresso->linhas[0].textos.front(), (std::pair<int, QString>{0, QStringLiteral("Codigo")}));
    EXPECT_EQ(impresso->linhas[0].textos.back(), (std::pair<int, QString>{141, QStringLiteral("Encargos")}));
    const auto &linha = impresso->linhas[2].textos;
    EXPECT_EQ(linha[1], (std::pair<int, QString>{7, QStringLiteral("AAA TRINTA")}));
    EXPECT_EQ(linha[2], (std::pair<int, QString>{30, QStringLiteral("30")}));
    EXPECT_EQ(linha[3], (std::pair<int, QString>{38, QStringLiteral("100,00")}));
}

TEST_F(CadCdPraTest, SaidaComEnterConfereOCampo)
{
    abre();
    tecla(Qt::Key_F2);
    codigo(QStringLiteral("3"));
    preenche("Descricao", QStringLiteral("TESTE"));
    preenche("Prazo1", QStringLiteral("45"));
    tecla(Qt::Key_Return);
    preenche("Prazo2", QStringLiteral("30"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("Este Prazo deve ser maior que todos os prazos anteriores !")});
    EXPECT_TRUE(form->campo(QStringLiteral("Prazo2"))->text().isEmpty());

    // A fixed due day leaves no offsets to type.
    preenche("NumDiaVencer", QStringLiteral("10"));
    tecla(Qt::Key_Return);
    EXPECT_FALSE(form->campo(QStringLiteral("Prazo1"))->isEnabled());
    EXPECT_TRUE(form->campo(QStringLiteral("Prazo1"))->text().isEmpty());
}

TEST_F(CadCdPraTest, GradeDePesquisaProcuraPeloTextoDigitadoEExclui)
{
    TCadastroPrazos prazos(*conexao);
    for (const auto &[codigo, descricao] : {std::pair{"005", "AAA TRINTA"}, {"006", "MENSAL"}}) {
        TDadosPrazo d;
        d.codPrazo = QLatin1String(codigo);
        d.descricao = QLatin1String(descricao);
        prazos.grava(d, true, false);
    }
    abre();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->GridPesq()->isVisible());
    form->GridPesq()->setFocus();
    tecla(Qt::Key_M);
    EXPECT_EQ(form->GridPesq()->item(form->GridPesq()->currentRow(), 1)->text(), QStringLiteral("006"));
    tecla(Qt::Key_Delete);
    EXPECT_FALSE(prazos.localiza(QStringLiteral("006")));
    EXPECT_EQ(form->GridPesq()->rowCount(), 2);
}
