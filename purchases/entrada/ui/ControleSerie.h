#pragma once

#include "purchases/entrada/SeriesItem.h"

#include <QDialog>

#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Controle de Série (Entradas)": the serial numbers of the item being keyed, one a row. It works on its
// own copy of the item's serials (ControleSerieEntrada): only "&OK" hands the list and the quantity back;
// "&Cancelar" and Esc leave the entry as it was.
namespace compras {

class GradeDigitavel;

class TFContSer : public QDialog
{
public:
    TFContSer(db::Conexao &conexao, ChaveEntrada chave, ItemSeriesEntrada item,
              const std::vector<SerieEntrada> &daEntrada, QWidget *pai = nullptr);
    ~TFContSer() override;
    // The dialog run modally; the serials and quantity confirmed, none when cancelled.
    static std::optional<SeriesConfirmadas> FExecuta(QWidget *pai, db::Conexao &conexao,
                                                     const ChaveEntrada &chave, const ItemSeriesEntrada &item,
                                                     const std::vector<SerieEntrada> &daEntrada);

    QLineEdit *CodFornec = nullptr, *NomeFornecedor = nullptr, *NumeroNf = nullptr, *CodProd = nullptr,
              *Descricao = nullptr, *EdtNumIni = nullptr, *EdtNumFim = nullptr;
    GradeDigitavel *SgItens = nullptr;
    QGroupBox *GbNumeracao = nullptr;
    QPushButton *BtNumSerie = nullptr, *BtOk = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;
    const ControleSerieEntrada &controle() const { return *m_c; }
    const std::optional<SeriesConfirmadas> &confirmadas() const { return m_confirmadas; }

    void BtNumSerieClick();
    void BtLimparClick();
    void BtOkClick();

protected:
    void keyReleaseEvent(QKeyEvent *evento) override;

private:
    void mostra();
    void leGrade();
    void enterNaGrade();
    bool teclaNaGrade(int tecla);
    void aplicaFoco();

    db::Conexao &m_cx;
    ChaveEntrada m_chave;
    std::unique_ptr<ControleSerieEntrada> m_c;
    std::optional<SeriesConfirmadas> m_confirmadas;
    bool m_mostrando = false;
};

} // namespace compras
