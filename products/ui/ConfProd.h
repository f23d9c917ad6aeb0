#pragma once

#include "products/ConfProd.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace db {
class Conexao;
}
namespace shell {
class EditorInteiro;
class EditorPesquisaLista;
class EditorValor;
} // namespace shell

namespace produtos {

// "Configurações de Produto": the product register's settings (PARAFAT and PARACAD, saved
// together by Ok) and the ISS rate of every service, optionally of one group and subgroup.
class TFConfProd : public QDialog
{
    Q_OBJECT
public:
    explicit TFConfProd(db::Conexao &conexao, QWidget *parent = nullptr);

    void BtOkClick();
    void BtAlteraAliquotaClick();
    bool CodGrupoExit();
    bool CodSubGrupoExit();
    // The settings as the controls hold them.
    ConfiguracaoProduto configuracao() const;
    bool gravou() const { return m_gravou; }

    QCheckBox *RepetirRef = nullptr, *RepetirRefFabric = nullptr, *CalcTxLucro = nullptr,
              *CalcPrecoVenda = nullptr, *UsarIcmLucroProduto = nullptr, *MostraProdMens = nullptr,
              *AceitaCustoZero = nullptr, *CustoAcumulado = nullptr, *UsaDolar = nullptr,
              *TributIcmsEmpresa = nullptr, *chbAcresIpi = nullptr;
    shell::EditorInteiro *DecimaisPrecosProduto = nullptr, *Decimaisprecocusto = nullptr;
    QLineEdit *SegundaMoeda = nullptr;
    QComboBox *PrecoProduto[4] = {};
    QComboBox *PrecoFilial = nullptr, *CalcPVMedioCusto = nullptr;
    shell::EditorValor *AliquotaISS = nullptr;
    shell::EditorPesquisaLista *CodGrupo = nullptr, *CodSubGrupo = nullptr;
    QPushButton *BtAlteraAliquota = nullptr, *BtOk = nullptr, *BtSair = nullptr;

private:
    void mostra(const ConfiguracaoProduto &c);
    void exclusivas(QCheckBox *marcada);
    void limitaDecimais(shell::EditorInteiro *campo);
    void carregaSubgrupos();

    db::Conexao &m_conexao;
    Decimal m_issInicial;
    bool m_gravou = false;
};

} // namespace produtos
