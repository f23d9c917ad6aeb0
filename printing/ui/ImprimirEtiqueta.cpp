#include "printing/ui/ImprimirEtiqueta.h"

#include "printing/ui/DesenhoEtiquetas.h"
#include "shell/ui/MostraRecusa.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace impressao {

TFImprimirEtiqueta::TFImprimirEtiqueta(std::vector<OperacaoEtiqueta> ops, QWidget *parent)
    : QDialog(parent), m_ops(std::move(ops))
{
    setWindowTitle(QStringLiteral("Visualizar"));
    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    v->addLayout(barra);
    auto *anterior = new QPushButton(QStringLiteral("<"));
    auto *proxima = new QPushButton(QStringLiteral(">"));
    auto *imprime = new QPushButton(QStringLiteral("&Imprimir"));
    auto *pdf = new QPushButton(QStringLiteral("Salvar &PDF"));
    auto *sair = new QPushButton(QStringLiteral("&Sair"));
    m_status = new QLabel;
    for (QWidget *w :
         {static_cast<QWidget *>(anterior), static_cast<QWidget *>(proxima), static_cast<QWidget *>(m_status),
          static_cast<QWidget *>(imprime), static_cast<QWidget *>(pdf), static_cast<QWidget *>(sair)})
        barra->addWidget(w);
    auto *rolagem = new QScrollArea;
    m_imagem = new QLabel;
    rolagem->setWidget(m_imagem);
    v->addWidget(rolagem);
    connect(anterior, &QPushButton::clicked, this, [this] { irParaPagina(m_pagina - 1); });
    connect(proxima, &QPushButton::clicked, this, [this] { irParaPagina(m_pagina + 1); });
    connect(sair, &QPushButton::clicked, this, &QDialog::accept);
    connect(imprime, &QPushButton::clicked, this, [this] {
        QPrinter impressora;
        impressora.setCopyCount(1);
        QPrintDialog d(&impressora, this);
        if (d.exec() == QDialog::Accepted)
            imprimeEtiquetas(m_ops, impressora);
    });
    connect(pdf, &QPushButton::clicked, this, [this] {
        const QString nome =
            QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("*.pdf"));
        if (!nome.isEmpty())
            salvaEtiquetasPdf(m_ops, nome);
    });
    irParaPagina(0);
}

int TFImprimirEtiqueta::quantidadePaginas() const
{
    return quantidadePaginasEtiquetas(m_ops);
}

void TFImprimirEtiqueta::irParaPagina(int pagina)
{
    m_pagina = qBound(0, pagina, qMax(0, quantidadePaginas() - 1));
    const QImage img = paginaEtiquetas(m_ops, m_pagina, 96);
    m_imagem->setPixmap(QPixmap::fromImage(img));
    m_imagem->resize(img.size());
    m_status->setText(QStringLiteral("%1/%2").arg(m_pagina + 1).arg(quantidadePaginas()));
}

void TFImprimirEtiqueta::PImprimeEtiquetas(db::Conexao &conexao, std::vector<ItemEtiqueta> &itens,
                                           const QString &codEtiq, int saltar)
{
    shell::Recusa recusa;
    std::vector<OperacaoEtiqueta> ops = preparaEtiquetas(conexao, codEtiq, itens, saltar, recusa);
    if (shell::mostraRecusa(nullptr, recusa))
        mostraEtiquetas(std::move(ops));
}

void TFImprimirEtiqueta::mostraEtiquetas(std::vector<OperacaoEtiqueta> ops)
{
    if (ops.empty())
        return;
    TFImprimirEtiqueta janela(std::move(ops));
    janela.setWindowState(Qt::WindowMaximized);
    janela.exec();
}

} // namespace impressao
