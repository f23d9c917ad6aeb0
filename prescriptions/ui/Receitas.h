#pragma once

#include "prescriptions/EstadoReceitas.h"
#include "prescriptions/ImpressaoReceitas.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace shell {
class TecladoDialogo;
}

namespace receitas {

// "Cadastro de Receitas": the prescriptions of one order, keyed on two pages ("Consulta" and "Graus")
// over the headless TEstadoReceitas.
class TFormReceitas : public QDialog
{
    Q_OBJECT
public:
    TFormReceitas(db::Conexao &conexao, TColReceitas &receitas, ParametrosDigitacao parametros,
                  QWidget *parent = nullptr);
    ~TFormReceitas() override;

    // Opens the screen for the order; the list the caller keeps (the edited one after Ok, else the copy
    // taken on entry) and, in `excluidas`, the prescriptions the caller deletes when it saves the order.
    static TColReceitas FDigitaReceitas(db::Conexao &conexao, TColReceitas &receitas,
                                        const ParametrosDigitacao &p, TColReceitas *excluidas = nullptr,
                                        QWidget *parent = nullptr);

    // Every prescription of a client as patient, read only (the client register's consultation).
    static bool FConsultaReceitasCliente(db::Conexao &conexao, const QString &codCliente,
                                         QWidget *parent = nullptr);

    // Reads the order and fills the screen (what the entry point does before showing it).
    void prepara();
    // The same for the client consultation.
    void preparaParaCliente();
    // F6's printing of the marked rows (in date order, newest first); `soParcial` when there is no
    // order to print whole. Tests may replace it.
    std::function<void(const std::vector<MarcaReceita> &marcas, bool soParcial)> imprime;
    bool marcada(int linha) const;
    QCheckBox *marcarTodas() const { return m_marcarTodos; }
    bool confirmado() const { return m_confirmado; }
    TEstadoReceitas &estado() { return m_estado; }
    QPushButton *botao(const char *nome) const;
    QWidget *campo(const QString &nome) const; // by its control name ("DataReceita", "LOD_Esferico")
    QTableWidget *grade() const { return m_grade; }
    QTabWidget *paginas() const { return m_paginas; }

private:
    void monta();
    void ligaTeclas();
    void aplicaBotoes();
    void habilitaCampos(bool sim);
    void limpaCampos();
    void mostraTela(const ReceitaNaTela &t);
    void mostra(const shell::Recusa &r);
    ReceitaNaTela leTela() const;
    void carregaGrade();
    void mostraLinhaAtual();
    void focaCampo(const QString &nome);
    void ligaConferencias();
    bool confereCampo(const QString &nome);
    bool confereCliente();
    bool confereMedico();
    bool confereStatus();
    void abreCadastroMedicos();
    void abreCadastroClientes();
    void alternaMarca(int linha);
    void marcaTodas(bool sim);
    void imprimeReceitas();

    void abreAlteracao();
    void incluiReceita();
    void alteraReceita();
    void excluiReceita();
    void gravaReceita();
    void cancelaReceita();
    void excluiTodas();
    void confirma();
    void cancela();
    void sair();
    void esc();
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool tabNaLista(QComboBox *combo, bool proximo);
    void destacaPrimeiroProduto(std::size_t grupo);

    db::Conexao &m_conexao;
    TEstadoReceitas m_estado;
    shell::TecladoDialogo *m_teclado = nullptr;
    QLineEdit *m_nroVenda = nullptr, *m_codVendedor = nullptr, *m_nomeVendedor = nullptr,
              *m_prevista = nullptr, *m_entrega = nullptr;
    QTableWidget *m_grade = nullptr;
    QTabWidget *m_paginas = nullptr;
    QLabel *m_status = nullptr;
    QComboBox *m_statusReceita = nullptr;
    QCheckBox *m_cancelada = nullptr, *m_aguardando = nullptr;
    std::array<QComboBox *, 4> m_produtos{};
    std::array<std::array<QLineEdit *, 7>, 4> m_medidas{};
    std::array<QCheckBox *, 4> m_equilibrio{};
    QLabel *m_nomeCliente = nullptr, *m_nomeMedico = nullptr;
    QCheckBox *m_marcarTodos = nullptr;
    std::map<QString, QWidget *> m_campos;
    std::map<QString, QPushButton *> m_botoes;
    bool m_confirmado = false;
};

} // namespace receitas
