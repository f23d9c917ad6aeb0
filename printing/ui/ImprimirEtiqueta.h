#pragma once

#include "printing/ImpressaoEtiquetas.h"

#include <QDialog>

class QLabel;

namespace impressao {

// The preview of a label run: its A4 pages, page by page, printed or saved as PDF from here.
class TFImprimirEtiqueta : public QDialog
{
    Q_OBJECT
public:
    explicit TFImprimirEtiqueta(std::vector<OperacaoEtiqueta> ops, QWidget *parent = nullptr);

    // Places the labels of the layout and shows the preview modally.
    static void PImprimeEtiquetas(db::Conexao &conexao, std::vector<ItemEtiqueta> &itens,
                                  const QString &codEtiq, int saltar);

    // Shows planned labels modally (nothing when there are none).
    static void mostraEtiquetas(std::vector<OperacaoEtiqueta> ops);

    void irParaPagina(int pagina);
    int pagina() const { return m_pagina; }
    int quantidadePaginas() const;

private:
    std::vector<OperacaoEtiqueta> m_ops;
    int m_pagina = 0;
    QLabel *m_imagem = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace impressao
