#pragma once

#include "clients/Oftalmologia.h"
#include "shell/cadastro/Modos.h"

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace db {
class Conexao;
}

namespace clientes {

// What the consultation sheet prints besides the consultation.
struct DadosAdicionaisConsulta
{
    QString empresa, dataSistema, fabricLonge, fabricPerto, tipoPrisma;
    QByteArray imagem; // the branch's logo (a bitmap), may be empty
};

// Paints the consultation sheet on a printer or a PDF writer, one page.
void PDesenhaConsulta(QPagedPaintDevice &dispositivo, const ConsultaOftalmologica &c,
                      const DadosAdicionaisConsulta &dados, const QString &cliente);

// The tab "Dados Oftalmológicos": the consultations of the client on screen (kept in the client
// form's cache until its save) with their detail, the sheet and the branch logo.
class TFDadosOftalmologicos : public QWidget
{
    Q_OBJECT
public:
    TFDadosOftalmologicos(TConsultasCliente &cache, db::Conexao &conexao, QWidget *parent = nullptr);

    // The client form's client and whether it is being edited (I or A).
    std::function<QString()> nomeCliente, codCliente;
    std::function<shell::ModoTela()> modoCliente;
    // Where the sheet goes: the file chosen for a PDF, empty for the printer dialog (tests set it).
    std::function<QString()> destinoPdf;
    // The logo file chosen ("" cancels).
    std::function<QString()> escolheLogo;

    void PMostraConsultas();
    void BtIncOftClick();
    void BtAltOftClick();
    void BtExcOftClick();
    void GravarOftClick();
    void BtCancelaOftalClick();
    void ImprimirOftClick();
    void BtImagemClick();
    void PLimpaDadosOftalmologicos();
    void PHabilitaDadosOftalmologicos(bool habilita);
    // A manufacturer's code left with Enter: empty opens the manufacturer search (refused instead
    // when the client's Ok is pressed from it), a code is padded and described, an unknown one
    // refused and cleared. False keeps the focus on it, its tab and sub-tab shown.
    bool confereFabricante(QLineEdit *codigo, bool okComFoco = false);
    // Enter in the panel: checks the field left and moves to the next one, across the sub-tabs;
    // a focused button is pressed. False when the focus is not the panel's.
    bool teclaEnter(QWidget *foco);
    // "Inclui Fabricante": the manufacturer register, opened beside the form (through the menu, so
    // the user's access to it holds).
    void incluiFabricante();
    int tipoPrisma() const;
    void defineTipoPrisma(int tipo);

    QTableWidget *GridConsultas = nullptr;
    // Sub-tabs 0 "Consulta", 1 "Longe", 2 "Perto", 3 "Prisma".
    QTabWidget *PageOftal = nullptr;
    // The twenty lens values by column (LONGEODESF ...).
    std::map<QString, QLineEdit *> Medidas;
    QLineEdit *DataConsulta = nullptr, *Paciente = nullptr, *Medico = nullptr, *Valor = nullptr,
              *Armacao = nullptr, *Obs = nullptr, *Prisma = nullptr;
    // Lenses, colour and manufacturer (code and description) of far and near vision; the near texts.
    QLineEdit *LongeLentes = nullptr, *LongeCor = nullptr, *LongeCodFabric = nullptr,
              *LongeMostraFabric = nullptr, *PertoLentes = nullptr, *PertoCor = nullptr,
              *PertoCodFabric = nullptr, *PertoMostraFabric = nullptr, *PertoDe = nullptr,
              *PertoPara = nullptr, *PertoEntra = nullptr, *PertoSai = nullptr;
    QGroupBox *TipoPrisma = nullptr; // the prism base: Nasal, Temporal, Inferior, Superior
    QPushButton *BtLongeFabric = nullptr, *btPertoFabric = nullptr;
    QPushButton *BtIncOft = nullptr, *BtAltOft = nullptr, *BtExcOft = nullptr, *GravarOft = nullptr,
                *ImprimirOft = nullptr, *BtCancelaOftal = nullptr, *BtImagem = nullptr;
    shell::ModoTela ModoConsulta = shell::ModoTela::Nenhum;

private:
    ConsultaOftalmologica daTela() const;
    void mostra(const ConsultaOftalmologica &c);
    const ConsultaOftalmologica *selecionada() const;
    // The selected consultation for Alteração/Exclusão; none is refused with the warning.
    const ConsultaOftalmologica *selecionadaParaMudar() const;
    void mostraPagina(QWidget *campo);
    std::vector<QWidget *> ordemCampos() const;

    TConsultasCliente &m_cache;
    db::Conexao &m_conexao;
    QButtonGroup *m_basePrisma = nullptr;
};

// The manufacturer search of the products area, installed by the program (this area cannot reach
// it): true with the chosen code and description.
extern std::function<bool(QWidget *pai, db::Conexao &conexao, QString &codigo, QString &descricao)>
    FPesquisaFabricanteOptica;

} // namespace clientes
