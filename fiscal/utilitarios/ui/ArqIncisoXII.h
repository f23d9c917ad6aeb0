#pragma once

#include "shell/ui/FrmBasico.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace fiscal {

// "Arquivo Inciso XII": the folder, the file name, the municipal registration and the branch of the
// product file; "&Gerar" writes it.
class TFArqIncisoXII : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFArqIncisoXII(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    QComboBox *DriveComboBox1 = nullptr;
    QTreeWidget *DirectoryListBox1 = nullptr; // the folders, each read when first opened
    QLabel *LbDir = nullptr;
    QGroupBox *GrupoNome = nullptr;
    QLineEdit *NomeArquivo = nullptr, *InscMunicipal = nullptr, *CodEmpresa1 = nullptr;
    QComboBox *MostraEmpresa1 = nullptr;
    QProgressBar *Barra = nullptr;
    QLabel *Situacao = nullptr;
    QPushButton *BtImportar = nullptr, *BtSair = nullptr;

    // The folder chosen (the label's path).
    QString pasta() const;
    void definePasta(const QString &caminho);
    // "&Gerar"; true when the file was written.
    bool BtImportarClick();
    bool CodEmpresa1Exit2();

protected:
    bool FTeclaEnter(int &tecla) override;
    void showEvent(QShowEvent *evento) override;

private:
    void carregaFiliais();
    void carregaSubpastas(QTreeWidgetItem *item);
};

} // namespace fiscal
