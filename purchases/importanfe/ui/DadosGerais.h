#pragma once

#include "purchases/importanfe/ModeloMapeamento.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace db {
class Conexao;
}

namespace shell {
struct Recusa;
}

namespace compras {

// "Dados Gerais" of an imported NF-e: the freight bill ("Dados do Conhecimento") and the additional data
// ("Dados Adicionais"). "&OK" runs the checks and keeps what was typed; "&Cancelar" or Esc keeps nothing.
class TFDadosGeraisNFe : public QDialog
{
public:
    // `centroCustoObrigatorio`: PARAPAG.INFCENTROCUSTO "S"; `contasDebCred`: every cash account listed, not
    // only the debit ones.
    TFDadosGeraisNFe(db::Conexao &conexao, const DadosGeraisNFe &dados, const Decimal &totalNf,
                     const QDate &emissao, QWidget *pai = nullptr, bool centroCustoObrigatorio = false,
                     bool contasDebCred = false);
    const DadosGeraisNFe &dados() const { return m_dados; }
    QLineEdit *campo(const char *nome) const { return m_campos.value(QString::fromLatin1(nome)); }
    QPushButton *BtOKImp = nullptr, *BtCancelarImp = nullptr, *BtincluiTransp = nullptr;
    QComboBox *MostraContaCxa = nullptr, *MostraCentroCusto = nullptr;
    void BtOKImpClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void leCampos();
    bool confereTransportadora();
    bool confere(shell::Recusa r);
    void ligaLista(QLineEdit *codigo, QComboBox *lista, const QString &nome, bool contasDebCred);

    db::Conexao &m_conexao;
    DadosGeraisNFe m_dados;
    Decimal m_totalNf;
    QDate m_emissao;
    bool m_centroCustoObrigatorio;
    QHash<QString, QLineEdit *> m_campos;
};

} // namespace compras
