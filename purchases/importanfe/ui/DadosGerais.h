#pragma once

#include "purchases/importanfe/ModeloMapeamento.h"

#include <QDialog>
#include <QHash>

class QLineEdit;
class QPushButton;

namespace db {
class Conexao;
}

namespace compras {

// "Dados Gerais" of an imported NF-e: the freight bill ("Dados do Conhecimento") and the additional data
// ("Dados Adicionais"). "&OK" runs the checks and keeps what was typed; "&Cancelar" or Esc keeps nothing.
class TFDadosGeraisNFe : public QDialog
{
public:
    TFDadosGeraisNFe(db::Conexao &conexao, const DadosGeraisNFe &dados, const Decimal &totalNf,
                     const QDate &emissao, QWidget *pai = nullptr);
    const DadosGeraisNFe &dados() const { return m_dados; }
    QLineEdit *campo(const char *nome) const { return m_campos.value(QString::fromLatin1(nome)); }
    QPushButton *BtOKImp = nullptr, *BtCancelarImp = nullptr;
    void BtOKImpClick();

private:
    void leCampos();
    bool confereTransportadora();

    db::Conexao &m_conexao;
    DadosGeraisNFe m_dados;
    Decimal m_totalNf;
    QDate m_emissao;
    QHash<QString, QLineEdit *> m_campos;
};

} // namespace compras
