#pragma once

#include "clients/FotosCliente.h"
#include "shell/cadastro/Modos.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Conexao;
}

namespace clientes {

// The picture read as a Windows bitmap, else as a JPEG; a null image when it is neither.
QImage FCarregaFoto(const QByteArray &bytes);

// "Cadastro de Fotos do Cliente": adds, browses and deletes the pictures of one client.
class TFCadClieFoto : public QDialog
{
    Q_OBJECT
public:
    explicit TFCadClieFoto(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    // The client form's client, its mode letter and the user's level on the client form.
    void abre(const QString &codigo, const QString &nome, shell::ModoTela modo, const QString &nivel);

    void BtIncClick();
    void BtSelecImgClick();
    void BtRemoverClick();
    void BtGravarClick();
    void BtConsClick();
    void BtExcClick();
    void BtCancelarClick();
    void navega(int passo);

    // The file chooser, replaceable in tests; an empty answer is a cancel.
    std::function<QString()> escolheArquivo;

    QLineEdit *CodCliente = nullptr, *MostraCliente = nullptr;
    QLabel *Imagem = nullptr;
    QPushButton *BtInc = nullptr, *BtExc = nullptr, *BtCons = nullptr, *BtSair = nullptr,
                *BtAnterior = nullptr, *BtProximo = nullptr, *BtSelecImg = nullptr, *BtRemover = nullptr,
                *BtGravar = nullptr, *BtCancelar = nullptr;
    shell::ModoTela modo = shell::ModoTela::Nenhum;
    const std::vector<FotoCliente> &fotos() const { return m_fotos; }
    int atual() const { return m_atual; }

private:
    void HabilitaOpcao();
    void mostra();

    db::Conexao *m_conexao;
    QString m_nivel;
    QByteArray m_escolhida;
    std::vector<FotoCliente> m_fotos;
    int m_atual = -1;
};

} // namespace clientes
