#pragma once

#include "registers/ui/ParametrosForm.h"
#include "shell/ui/LigacaoFoco.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>

#include <map>
#include <vector>

namespace posto {

// "Parâmetros" of the station: the shared parameter editor over PARAPOSTO, with the cash
// accounts beside their lists, the closing's release list and, at a workstation selling through
// the concentrator, its page. Ok checks again what Enter checks, saves and closes.
class TFCdParaPosto : public cadastros::TFParametros
{
    Q_OBJECT
public:
    explicit TFCdParaPosto(db::Conexao &conexao, QWidget *parent = nullptr);

    // The cash-account check of one code field and the inventory-cause check (Enter and Ok).
    bool CtxEditExit2(QLineEdit *campo);
    bool CodCausaExit2();
    // The branch's fuel group (Enter and Ok): a registered group, padded to 3, or empty.
    bool GrupoCombustivelExit2();
    // Ok: checks, saves, closes; false when something was refused.
    bool BtOkClick();

    // The account's field as typed, under the mask "99.99.999"; contaDigitada is what is stored
    // (its 7 digits without the dots).
    QLineEdit *campoConta(const QString &coluna) const;
    QComboBox *listaConta(const QString &coluna) const;
    QString contaDigitada(const QString &coluna) const;
    // The nozzles and their prices, shown with the fiscal front end's price mask.
    void PConfiguraGridAlteraPreco(const QString &mascaraPreco);
    QLineEdit *CodCausa = nullptr;
    QComboBox *MostraCausa = nullptr;
    QLineEdit *GrupoCombustivel = nullptr;
    QComboBox *MostraGrupoCombustivel = nullptr;
    QGroupBox *GrupoLiberar = nullptr;
    std::vector<QCheckBox *> ItensLiberar;
    QTableWidget *GridAlteraPreco = nullptr; // only at a workstation of the concentrator
    QPushButton *BtOk = nullptr;
    QPushButton *BtSair = nullptr;

protected:
    bool verificaAntesDeGravar() override;
    void gravaJunto(db::Conexao &conexao) override;
    bool FTeclaEnter(int &tecla) override;
    void closeEvent(QCloseEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    shell::LigacaoFoco m_ligacaoFoco;
    void montaContas();
    void montaGeral();
    void montaGrupoCombustivel();
    void montaConcentrador(bool mostra);
    void focaCampo(QWidget *campo, const QString &aba);
    QComboBox *listaAoLado(QLineEdit *campo, const QString &sql, const QString &colunaCodigo,
                           bool desceAoAbrir = false);
    void preencheLista(QComboBox *lista, const QString &sql, const QString &colunaCodigo);

    db::Conexao &m_conexao;
    QString m_estacao;
    // Per account column: the described field holding the stored digits (not shown), the masked
    // field the clerk types into and the list beside it.
    struct Conta
    {
        QLineEdit *valor = nullptr;
        QLineEdit *edita = nullptr;
        QComboBox *lista = nullptr;
    };
    const Conta *contaDoCampo(const QWidget *campo) const;
    std::map<QString, Conta> m_contas;
    QString m_listaCarregada;
    QString m_grupoCarregado;
};

} // namespace posto
