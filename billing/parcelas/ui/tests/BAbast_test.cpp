// "Baixar Abastecimentos" driven as a clerk uses it, offscreen, on a real database: the invoice
// checked before the picker opens, the ticked fills of the branch marked, a cancel marking nothing.
#include "billing/parcelas/ui/BAbast.h"
#include "billing/parcelas/ui/MVAbast.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace faturamento;

class BaixaTela : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        shell::globais().UsuarioAtual = S("ADMIN");
        c = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO BOMBAS (CODEMPRESA, CODBICO) VALUES ('01', '01')",
                 "INSERT INTO BOMBAS (CODEMPRESA, CODBICO) VALUES ('02', '09')",
                 "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000123', 'D')",
                 "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-15', "
                 "'08:00:00', '01', 20, 'N')",
                 "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-15', "
                 "'09:00:00', '01', 30, 'N')",
                 "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-15', "
                 "'08:00:00', '09', 40, 'N')",
             })
            c->executar(QString::fromUtf8(sql));
    }
    QStringList emitidos()
    {
        return teste::linhasTexto(*c,
                                  S("SELECT HORA, CODBICO, EMITIDO, COALESCE(NUMNF, '-'), COALESCE(SERIE, "
                                    "'-') FROM MVABAST ORDER BY HORA, CODBICO"));
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
    shell::MensageiroGravador mensagens{true};
};

TEST_F(BaixaTela, NotaRecusadaNaoAbreOSeletorECancelarNaoMarca)
{
    TFBAbast d;
    int seletores = 0;
    teste::quandoModal([&](QWidget *w) {
        auto *b = qobject_cast<TFBAbast *>(w);
        ASSERT_NE(b, nullptr);
        b->NumNF->setText(S("   "));
        b->BtOk->click();
        EXPECT_TRUE(b->isVisible()) << "stays open";
        b->NumNF->setText(S("123")); // "Única": not the invoice
        b->BtOk->click();
        EXPECT_TRUE(b->NumNF->text().isEmpty());
        teste::quandoModal([&](QWidget *p) { seletores += qobject_cast<TFrmMVAbast *>(p) != nullptr; }, 20);
        QTest::keyClick(b, Qt::Key_Escape);
    });
    EXPECT_TRUE(d.FExecuta(*c, S("01")));
    EXPECT_EQ(mensagens.textos(),
              (QStringList{S("Campo nota fiscal em branco."), S("Nota fiscal não encontrada.")}));
    EXPECT_EQ(seletores, 0);
    EXPECT_EQ(emitidos().filter(S("|F|")).size(), 0);
}

TEST_F(BaixaTela, SerieDMarcaOsTicadosDaFilial)
{
    TFBAbast d;
    int linhas = -1;
    teste::quandoModal([&](QWidget *w) {
        auto *b = qobject_cast<TFBAbast *>(w);
        ASSERT_NE(b, nullptr);
        b->RbSerieD->setChecked(true);
        b->NumNF->setFocus();
        QTest::keyClicks(b->NumNF, S("123"));
        QTest::keyClick(b->NumNF, Qt::Key_Return); // padded on leaving with Enter
        EXPECT_EQ(b->NumNF->text(), S("00000123"));
        teste::quandoModal([&](QWidget *p) {
            auto *m = qobject_cast<TFrmMVAbast *>(p);
            ASSERT_NE(m, nullptr);
            linhas = m->LstAbastecimentos->count();
            m->LstAbastecimentos->item(1)->setCheckState(Qt::Checked);
            m->BtGravar->click();
        });
        b->BtOk->click();
    });
    EXPECT_TRUE(d.FExecuta(*c, S("01")));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas, 2) << "only branch 01's nozzles are offered";
    EXPECT_EQ(emitidos(),
              (QStringList{S("08:00:00|01|N|-|-"), S("08:00:00|09|N|-|-"), S("09:00:00|01|F|00000123|D")}));
}

TEST_F(BaixaTela, QuemSoConsultaNaoTemOk)
{
    shell::globais().UsuarioAtual = S("JOSE");
    for (const char *nivel : {"1", "2"}) {
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(S("FBAbast"), QString::fromLatin1(nivel));
        TFBAbast d;
        bool ok = false;
        teste::quandoModal([&](QWidget *w) {
            ok = static_cast<TFBAbast *>(w)->BtOk->isEnabled();
            static_cast<TFBAbast *>(w)->BtCancelar->click();
        });
        EXPECT_TRUE(d.FExecuta(*c, S("01")));
        EXPECT_EQ(ok, nivel == std::string("2")) << nivel;
    }
    shell::PEsvaziaNiveisAcesso();
}

} // namespace
