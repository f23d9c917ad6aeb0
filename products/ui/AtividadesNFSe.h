#pragma once

#include "products/AtividadesNFSe.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace produtos {

// "Pesquisa de Atividade de NFS-e": picks a row of LISTASERVICOSNFSE for a service product.
class TFCadAtividadeNFSe : public QDialog
{
    Q_OBJECT
public:
    TFCadAtividadeNFSe(db::Conexao &conexao, int prefeitura, QWidget *parent = nullptr);
    // Modal; Ok (or a double click) on a row gives its codes, else the two keep what they had.
    void PSelecionaAtividade(QString &codigoAtividade, QString &codigoListaServico);

    QLineEdit *PesquisaDescricao = nullptr;
    QRadioButton *PesqPorCodigo = nullptr, *PesqPorDescricao = nullptr;
    QTableWidget *DBGAtividadeNFSe = nullptr;

    // "&Ok": positions on the first row the text begins; found, the grid takes the focus.
    void BtOkClick();
    // The row under the cursor, none when the list is empty.
    std::optional<AtividadeNFSe> escolhida() const;

private:
    TAtividadesNFSe m_atividades;
};

} // namespace produtos
