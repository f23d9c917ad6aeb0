#pragma once

#include "reports/common/Relatorio.h"

#include <initializer_list>
#include <utility>
#include <vector>

class QComboBox;
class QEvent;
class QGridLayout;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace db {
class Conexao;
}
namespace shell {
class EditorData;
}

// What the analytic and the synthetic cash-flow forms build alike: their branch and class lists, the
// code edits and look-up lists, the filter rows, the single-branch caption.
namespace relatorios::fluxo {

// The branches by name (then code) and the client classes by description.
void carregaListas(db::Conexao &cx, std::vector<ItemLista> &filiais, std::vector<ItemLista> &classes);
// A code edit of `tamanho` characters.
QLineEdit *campoCodigo(QWidget *pai, const char *nome, int tamanho);
// A look-up list of `itens`, each the description (and " - " code when `codigoJunto`), none chosen.
QComboBox *listaCodigos(QWidget *pai, const char *nome, const std::vector<ItemLista> &itens,
                        bool codigoJunto);
// A filter row of the grid: its caption (none when blank), then the widgets left to right.
void adicionaLinha(QGridLayout *grade, int linha, const QString &rotulo,
                   std::initializer_list<QWidget *> campos);
// With one branch its name stands in place of the range's widgets.
void mostraFilialUnica(const std::vector<ItemLista> &filiais, QLabel *nome,
                       std::initializer_list<QWidget *> faixa);
// The branch lists can be opened only where PARACAD.ABRIRCOMBOFILIAIS is "S".
bool listasFiliaisAbertas(db::Conexao &cx);
// The filter rows both forms open with, in the grid's rows 0 to 2: "Empresa" (a branch range, or with one
// branch its name), "Status" (the client class) and "Período". A row picked in a list fills its code.
struct Campos
{
    QLineEdit *codEmpresa1 = nullptr, *codEmpresa2 = nullptr, *codClasCli = nullptr;
    QComboBox *mostraEmpresa1 = nullptr, *mostraEmpresa2 = nullptr, *mostraStatus = nullptr;
    QLabel *editMatriz = nullptr;
    shell::EditorData *dataIni = nullptr, *dataFim = nullptr;
};
Campos criaCampos(QWidget *corpo, QGridLayout *grade, const std::vector<ItemLista> &filiais,
                  const std::vector<ItemLista> &classes);
// The list moved to the code's row (none when not found).
void mostraChave(QComboBox *lista, const QString &codigo);
// Entered by Enter while its code is blank (not back from its own closing popup), a list drops down on
// its first entry.
void abreListaVazia(QObject *objeto, QEvent *evento, bool porEnter,
                    std::initializer_list<std::pair<QComboBox *, QLineEdit *>> listas);

} // namespace relatorios::fluxo
