#include "products/ui/AtividadesNFSe.h"
#include "tests/support/FormTeste.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class AtividadesNFSeTest : public teste::FormTeste<QWidget>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *linha : {"('0107', 'LIMPEZA DE IMOVEIS', 2, '07.10', 'LIMPEZA')",
                                  "('0105', 'CONSERTO DE MAQUINAS', 3, '14.01', 'CONSERTO')",
                                  "('0108', 'LIMPADORES', 5, '07.11', 'LIMPADORES')"})
            conexao->executarDireto(QStringLiteral("INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, "
                                                   "DESCRICAOATIVIDADE, ALIQUOTAISS, CODIGOLISTASERVICO, "
                                                   "DESCRICAOLISTASERVICO) VALUES ") +
                                    QLatin1String(linha));
    }
};

} // namespace

// Rows in description order; a search by description or code positions on the first row it
// begins, in any case; nothing found keeps the row.
TEST_F(AtividadesNFSeTest, PesquisaPosicionaNaPrimeira)
{
    TFCadAtividadeNFSe d(*conexao, 0);
    d.show();
    ASSERT_EQ(d.DBGAtividadeNFSe->rowCount(), 3);
    EXPECT_EQ(d.DBGAtividadeNFSe->columnCount(), 5);
    EXPECT_EQ(d.DBGAtividadeNFSe->item(0, 1)->text(), QStringLiteral("CONSERTO DE MAQUINAS"));
    const struct
    {
        const char *texto;
        bool porDescricao;
        int linha;
    } casos[] = {{"limp", true, 1}, {"0107", false, 2}, {"XYZ", true, 2}, {"0105", false, 0}};
    for (const auto &c : casos) {
        (c.porDescricao ? d.PesqPorDescricao : d.PesqPorCodigo)->setChecked(true);
        d.PesquisaDescricao->setText(QLatin1String(c.texto));
        d.PesquisaDescricao->setFocus();
        d.BtOkClick();
        EXPECT_EQ(d.DBGAtividadeNFSe->currentRow(), c.linha) << c.texto;
    }
}

// The layouts without a service list hide its columns and still return the row's list code;
// leaving without Ok keeps the codes the product had.
TEST_F(AtividadesNFSeTest, EscolhaDevolveCodigos)
{
    for (const bool confirma : {true, false}) {
        TFCadAtividadeNFSe d(*conexao, 1);
        EXPECT_EQ(d.DBGAtividadeNFSe->columnCount(), 3);
        d.DBGAtividadeNFSe->selectRow(2);
        QString atividade = QStringLiteral("9999"), lista = QStringLiteral("01.01");
        QTimer::singleShot(0, &d, [&d, confirma] { confirma ? d.accept() : d.reject(); });
        d.PSelecionaAtividade(atividade, lista);
        EXPECT_EQ(atividade, confirma ? QStringLiteral("0107") : QStringLiteral("9999"));
        EXPECT_EQ(lista, confirma ? QStringLiteral("07.10") : QStringLiteral("01.01"));
    }
}
