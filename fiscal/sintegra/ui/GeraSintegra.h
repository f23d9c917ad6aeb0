#pragma once

#include "fiscal/sintegra/Geracao.h"
#include "shell/ui/FrmBasico.h"

#include <QStringList>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace sintegra {

// "Gerador Sintegra": the period, the contact data of records 10 and 11 and the options of the monthly
// fiscal file of the current branch; Gerar checks them, asks for the file, runs the gatherers, writes the
// file and prints the warnings collected.
class TFGeraSintegra : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFGeraSintegra(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);
    ~TFGeraSintegra() override;

    QLineEdit *DataIni = nullptr, *DataFim = nullptr, *Contato = nullptr, *Telefone = nullptr, *Fax = nullptr,
              *Numero = nullptr, *CEP = nullptr, *DtInventarioSapi = nullptr, *DataEstoque = nullptr;
    QLabel *LabelDataEst = nullptr;
    QCheckBox *ckNfSaidC = nullptr, *CkSerieUEmBranco = nullptr, *ckNfEntrC = nullptr,
              *GeraInventario = nullptr, *ckECF = nullptr, *GeraIntegTron = nullptr,
              *GeraRestituicaoST = nullptr, *GNRE = nullptr, *CkSAPI = nullptr, *CkSAPIEst = nullptr,
              *CkGam = nullptr, *Reg60d = nullptr, *Reg60I = nullptr, *ckAjustar = nullptr,
              *MostraMensagens = nullptr, *EncargosForaNF = nullptr, *CbNotasInutilizadas = nullptr,
              *ConverterUnidadeNF = nullptr, *reg88SME = nullptr, *reg88SMS = nullptr, *reg88EAN = nullptr,
              *reg88DV = nullptr;
    QGroupBox *Registro60 = nullptr, *GrupoPrecoInventario = nullptr, *GrupoCusto = nullptr,
              *GrupoEstAtualOuEmData = nullptr, *GrupoFinalidade = nullptr;
    QButtonGroup *RGFinalidade = nullptr, *rgPrecoInventario = nullptr, *rgCusto = nullptr,
                 *EstAtualOuEmData = nullptr;
    QProgressBar *Status = nullptr;
    QStatusBar *Barra = nullptr;
    QLabel *Painel0 = nullptr, *Painel1 = nullptr;
    QPushButton *BtGerar = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;

    // The run; false when a check stopped it before the file.
    bool BtGerarClick();
    void PLimpaCampos();
    // The options as the run reads them.
    OpcoesGeracao opcoes() const;

    // The file chosen for the run (the save dialog by default; empty when cancelled). Tests replace it.
    using EscolheArquivo = std::function<QString(QWidget *pai, const QString &pastaInicial)>;
    static EscolheArquivo &escolheArquivo();
    // The warnings' printout; the engine's prompt by default. Tests replace it.
    // `avanca` gets the count of lines printed so far (the form's gauge).
    using ImprimeDivergencias = std::function<void(db::Conexao &, const QStringList &mensagens,
                                                   const std::function<void(int)> &avanca)>;
    static ImprimeDivergencias &imprimeDivergencias();

    bool FValidaDataInicial();
    bool FValidaContato(bool carregaFilial);
    bool FValidaTelefone();
    bool FValidaFax();
    bool FValidaNumero();
    bool FValidaCEP();
    bool FValidaDataInventarioSapi();
    bool FValidaDataEstoque();

protected:
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    bool FPreparaGeracao(QString &arquivo);
    void PGeraArquivo(const QString &arquivo);
    void PMostraCusto();
    void PDependentes();
    void PLeConfiguracoes();
    void PGravaConfiguracoes() const;
    bool campoVazio(const QLineEdit *e) const;
    bool informa(QLineEdit *campo, const QString &texto, bool aviso = false);

    std::unique_ptr<TDMSintegra> m_dm;
};

} // namespace sintegra
