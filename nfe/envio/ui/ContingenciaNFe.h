#pragma once
// "Contingência da NF-e": when the authority cannot be reached, the clerk chooses how the NF-e is
// issued in contingency (DPEC or FS-DA, as the branch allows) and says why, or cancels.

#include "nfe/envio/EnvioNFe.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace nfe {

inline const QString kTituloContingenciaNFe = QStringLiteral("Contingência da NF-e");
inline const QString kMsgEscolhaContingencia = QStringLiteral("Escolha a forma de emissão em contingência.");
inline const QString kMsgSemContingencia =
    QStringLiteral("A filial não permite a emissão da NF-e em contingência.");

class TFContingenciaNFe : public QDialog
{
    Q_OBJECT
public:
    explicit TFContingenciaNFe(const OpcoesContingencia &opcoes, QWidget *parent = nullptr);

    // Shows the window modally: the choice, or a cancelled one (Esc, "Cancelar").
    static EscolhaContingencia escolhe(const OpcoesContingencia &opcoes, QWidget *parent = nullptr);

    QLabel *LbMotivo = nullptr;
    QRadioButton *RbDpec = nullptr;
    QRadioButton *RbFsda = nullptr;
    QPlainTextEdit *MemoJustificativa = nullptr;
    QLabel *LbContador = nullptr;
    QPushButton *BtContinuar = nullptr;
    QPushButton *BtCancelar = nullptr;

    EscolhaContingencia escolha() const { return m_escolha; }

private:
    void PContinuar();
    EscolhaContingencia m_escolha;
};

} // namespace nfe
