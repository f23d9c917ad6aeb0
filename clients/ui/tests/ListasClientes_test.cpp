// The full and partial client lists drawn to a PDF and read back as text.
#include "clients/ui/FiltroCl.h"
#include "clients/ui/ListasClientes.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QButtonGroup>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class ListasClientesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        cx = banco.conectar();
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::globais().TituloSistema = QStringLiteral("Sistema de Gestão");
        cx->executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', "
                                    "'POSTO CENTRAL') MATCHING (CODEMPRESA)"));
        for (const char *sql : {
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CAMPINAS', 'SP')",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'LUBRIFICANTES')",
                 "INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('002', 'TRANSPORTES')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, PESSOA_FJ, CGCCPF, CEP, CEPCOB, CODCIDADE, "
                 "GRUPOSPRODUTO, "
                 "TIPOCLIENTE, CODSEGMENTO) VALUES ('00000001', 'TRANSPORTADORA ALFA', 'J', "
                 "'12345678000195', "
                 "'13010100', '13020200', '00001', '001/', 2, '002')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, PESSOA_FJ, CGCCPF, CEP, TIPOCLIENTE) VALUES "
                 "('00000002', "
                 "'MARIA SOUZA', 'F', '12345678901', '01310100', 8)",
             })
            cx->executar(QString::fromUtf8(sql));
        CriteriosSelecao k;
        k.ativos = Escolha3::Ambos;
        k.bloqueados = Escolha3::Ambos;
        lista = FLeListaClientes(*cx, shell::sessaoAtual(), PMontaSelecao(k));
    }

    // The pages' text as pdftotext lays it out, pages split on form feeds.
    template <typename Relatorio> QStringList paginas(const Relatorio &relatorio, int &desenhadas)
    {
        const QString arquivo = pasta.filePath(QStringLiteral("lista.pdf"));
        {
            QPdfWriter pdf(arquivo);
            desenhadas = relatorio.desenha(pdf);
        }
        QProcess p;
        p.start(pdftotext, {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        QStringList r = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
        if (!r.isEmpty() && r.last().trimmed().isEmpty())
            r.removeLast();
        return r;
    }

    QString pdftotext;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    ListaClientes lista;
    QTemporaryDir pasta;
};

TEST_F(ListasClientesTest, ListaCompletaUmClientePorPagina)
{
    ASSERT_EQ(lista.clientes.size(), 2u);
    EXPECT_EQ(lista.empresa, S("POSTO CENTRAL"));
    int desenhadas = 0;
    const QStringList p = paginas(TFFrmClie(lista), desenhadas);
    EXPECT_EQ(desenhadas, 2);
    ASSERT_EQ(p.size(), 2);
    const QString &alfa = p[0], &maria = p[1];
    for (const QString &pg : p) {
        EXPECT_TRUE(pg.contains(S("Listagem de Clientes")));
        EXPECT_TRUE(pg.contains(S("POSTO CENTRAL")));
        EXPECT_TRUE(pg.contains(S("Sistema de Gestão")));
    }
    EXPECT_TRUE(alfa.contains(S("TRANSPORTADORA ALFA"))) << alfa.toStdString();
    EXPECT_TRUE(alfa.contains(S("12.345.678/0001-95")));
    EXPECT_TRUE(alfa.contains(S("13010-100")));
    EXPECT_TRUE(alfa.contains(S("13020-200")));
    EXPECT_TRUE(alfa.contains(S("00001 CAMPINAS")));
    EXPECT_TRUE(alfa.contains(S("Tipo Cliente: 2 EPP")));
    EXPECT_TRUE(alfa.contains(S("002 TRANSPORTES")));
    EXPECT_TRUE(alfa.contains(S("LUBRIFICANTES/")));
    EXPECT_TRUE(alfa.contains(S("Jurídica")));
    EXPECT_FALSE(alfa.contains(S("Total de registros")));
    EXPECT_TRUE(maria.contains(S("MARIA SOUZA")));
    EXPECT_TRUE(maria.contains(S("123.456.789-01")));
    EXPECT_TRUE(maria.contains(S("01310-100")));
    EXPECT_TRUE(maria.contains(S("Física")));
    // A type outside 1..7 prints only its code; no groups, nothing after the caption.
    EXPECT_FALSE(maria.contains(S("EPP")));
    EXPECT_FALSE(maria.contains(S("LUBRIFICANTES")));
    EXPECT_TRUE(maria.contains(S("Total de registros ..: 2")));
}

TEST_F(ListasClientesTest, ListaParcialEmBlocosComTotal)
{
    int desenhadas = 0;
    const QStringList p = paginas(TFFrmRelParc(lista), desenhadas);
    EXPECT_EQ(desenhadas, 1);
    ASSERT_EQ(p.size(), 1);
    const QString &t = p[0];
    EXPECT_TRUE(t.contains(S("Relatório Parcial de Clientes"))) << t.toStdString();
    EXPECT_TRUE(t.contains(S("Página: 1")));
    EXPECT_TRUE(t.contains(S("00000001 TRANSPORTADORA ALFA")));
    EXPECT_TRUE(t.contains(S("12.345.678/0001-95")));
    EXPECT_TRUE(t.contains(S("123.456.789-01")));
    EXPECT_TRUE(t.contains(S("CEP: 13010-100")));
    EXPECT_TRUE(t.contains(S("CEP: 01310-100")));
    EXPECT_TRUE(t.contains(S("Cidade: CAMPINAS")));
    EXPECT_TRUE(t.contains(S("002 - TRANSPORTES")));
    EXPECT_TRUE(t.contains(S("Total de registros ..: 2")));
    EXPECT_LT(t.indexOf(S("TRANSPORTADORA ALFA")), t.indexOf(S("MARIA SOUZA")));
}

TEST_F(ListasClientesTest, ListaParcialQuebraPaginaSemCortarBloco)
{
    for (int i = 3; i <= 12; ++i)
        cx->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('%1', 'CLIENTE %2')")
                         .arg(i, 8, 10, QLatin1Char('0'))
                         .arg(i));
    CriteriosSelecao k;
    k.ativos = Escolha3::Ambos;
    k.bloqueados = Escolha3::Ambos;
    lista = FLeListaClientes(*cx, shell::sessaoAtual(), PMontaSelecao(k));
    int desenhadas = 0;
    const QStringList p = paginas(TFFrmRelParc(lista), desenhadas);
    // 58.5 mm blocks under a 12.2 mm header on 277 mm: four a page.
    EXPECT_EQ(desenhadas, 3);
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].count(S("Razão Social:")), 4);
    EXPECT_EQ(p[2].count(S("Razão Social:")), 4);
    EXPECT_TRUE(p[2].contains(S("Total de registros ..: 12")));
    EXPECT_TRUE(p[1].contains(S("Página: 2")));
}

// "Total" and "Parcial" print their own columns: the listing needs no configured column, only the
// destination, and a selection without clients is refused before the prompt.
TEST_F(ListasClientesTest, ParcialDoFormularioSemColunasConfiguradas)
{
    cx->executar(QStringLiteral("DELETE FROM VARCOREL WHERE NOMEFORM = 'FFILTROCL'"));
    auto *form = new TFFiltroCl(cx.get());
    form->PAbreSelecao(2);
    form->rgRelatorio->button(TFFiltroCl::IndiceParcial)->click();
    form->rgInativos->button(2)->click();
    form->rgBloqueados->button(2)->click();
    shell::MensageiroGravador mensagens;
    QString pedido;
    QTimer::singleShot(0, [&] {
        pedido = impressao::TelaImp()->Relatorio;
        impressao::TelaImp()->BtCancelar->click();
    });
    form->BtOkClick();
    EXPECT_FALSE(mensagens.textos().contains(S("Não existem campos definidos para esta consulta.")));
    EXPECT_EQ(pedido, S("FFrmRelP")); // the prompt keeps the report key's first 8 characters

    mensagens.limpa();
    cx->executar(QStringLiteral("DELETE FROM CLIENTE"));
    form->rgRelatorio->button(TFFiltroCl::IndiceTotal)->click();
    form->BtOkClick();
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_EQ(mensagens.textos().last(), S("Não foram encontrados dados para este relatório."));
    delete form;
}

} // namespace
