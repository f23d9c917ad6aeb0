#pragma once

#include <QListWidget>
#include <QStringList>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QGroupBox;

// The product form's pages the record fills besides its described fields.
namespace produtos {

// "Aplicações": every application registered, each ticked where the product has it.
class TPaginaAplicacoes : public QListWidget
{
    Q_OBJECT
public:
    explicit TPaginaAplicacoes(QWidget *pai = nullptr);
    // All the applications in order, unticked; those of `doProduto` ticked.
    void mostra(const QStringList &todas, const QStringList &doProduto = {});
    QStringList marcadas() const;
    // Enter on a row goes to the next; false on the last, where the form goes on to Ok.
    bool avanca();
};

// "Complementos": the product's list kind (0 not used, 1 positive, 2 negative, 3 neutral).
class TPaginaComplementos : public QWidget
{
    Q_OBJECT
public:
    explicit TPaginaComplementos(QWidget *pai = nullptr);
    int tipoLista() const;
    void defineTipoLista(int tipo);
    QGroupBox *TipoLista = nullptr; // "Tipo de Lista (Produtos Farmacêuticos)"

private:
    QButtonGroup *m_tipos = nullptr;
};

} // namespace produtos
